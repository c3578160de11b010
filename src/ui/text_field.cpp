#include "ui/text_field.h"

#include "ui/pulse.h"

namespace kestan2 {
namespace {

constexpr float margin = 20;
constexpr float textSize = 30;

class Editor {
public:
    Editor(const Node& box, TextField field) : field_(std::move(field)) {
        const Rect& area = field_.area;
        const float y = area.centre().y;
        box.addImage("shared/images/text_field.png").setSize(area.size).moveTo(area.centre());
        line_ = box.addText("", textSize).setBold().setAnchor(anchor::left).moveTo({area.left() + margin, y});
        editing_ = box.addGroup();
        caret_ = editing_.addRect(Rect::around(line_.position(), {2, textSize}), colors::teal);
        startPulse(caret_, {.low = 0, .time = 120ms, .pause = 400ms});
        enterKey_ = editing_.addImage("shared/images/key_enter.png").setId("key_enter");
        enterKey_.setAnchor(anchor::right).moveTo({area.right() - margin / 2, y}).hide();
        enterKey_.onTouch([this](const Touch& touch) {
            if (touch.phase == Phase::began) submit();
            return true;
        });
    }

    void type(std::string_view characters) {
        std::string text = line_.text();
        for (const char c : characters) {
            if (text.size() < field_.longest && field_.alphabet.find(c) != std::string::npos) text += c;
        }
        edit(text);
    }

    void press(Key key) {
        const std::string text = line_.text();
        if (key == Key::enter) submit();
        if (key == Key::backspace && !text.empty()) edit(text.substr(0, text.size() - 1));
    }

private:
    void edit(const std::string& text) {
        line_.setText(text);
        caret_.setX(line_.x() + (text.empty() ? 0 : line_.size().x + 3));
        enterKey_.setVisible(!text.empty());
        editing_.show();
    }

    void submit() {
        editing_.hide();
        if (field_.onSubmit) field_.onSubmit(line_.text());
    }

    TextField field_;
    Node line_;
    // What shows while the text has not been submitted.
    Node editing_;
    Node caret_;
    Node enterKey_;
};

}  // namespace

Node addTextField(Stage& stage, const Node& parent, TextField field) {
    const Node box = parent.addGroup();
    Editor& editor = box.own<Editor>(box, std::move(field));
    box.onTouch([&editor](const Touch& touch) {
        if (touch.phase == Phase::began) editor.type("");
        return true;
    });
    stage.typed.listen(box.scope(), [box, &editor](const Typed& typed) {
        if (box.showing()) editor.type(typed.text);
    });
    stage.keys.listen(box.scope(), [box, &editor](const KeyPress& press) {
        if (box.showing() && press.down) editor.press(press.key);
    });
    return box;
}

}  // namespace kestan2
