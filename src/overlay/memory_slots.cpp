#include "overlay/memory_slots.h"

#include <fmt/core.h>

#include "ui/button.h"
#include "ui/dialog.h"
#include "ui/game.h"

namespace kestan2 {
namespace {

constexpr int slotCount = 5;

}  // namespace

MemorySlots::MemorySlots(Game& game, const GunScreen& screen, Fitting& fitting)
    : game_(game),
      gun_(screen.state._gun_info),
      fitting_(fitting),
      view_(screen.view),
      dialog_(screen.Memory.hide()) {
    addBar(screen.Memory_slot);
    addDialog();
    refreshMemorySlots();
}

void MemorySlots::addBar(const Node& bar) {
    bar.addText(game_.text({"CUSTOM MEMORY", "カスタムメモリー"}), 12)
        .setId("memory_title")
        .setAnchor(anchor::topLeft)
        .moveTo({8, 5});
    for (int slot = 1; slot <= slotCount; ++slot) {
        const auto add = [&](const std::string& id) {
            return addButton(game_, bar,
                             {.id = id,
                              .image = "shared/images/" + id + ".png",
                              .at = {20 + 35 * (slot - 1), 35},
                              .action = [this, slot] { openMemoryDialog(slot); },
                              .style = {.dims = false, .enabled = [this] { return game_.isTutorial; }}});
        };
        slots_.push_back({add(fmt::format("memory0{}", slot)), add(fmt::format("memory0{}_off", slot))});
    }
}

void MemorySlots::addDialog() {
    dialog_.addRect(screenArea, colors::black.faded(0.5)).setId("memory_toast_bg");
    dialog_.addImage("shared/images/toast.png").setId("memory_toast").moveTo(screenCentre);
    text_ = dialog_.addText("", 15).setId("memory_toast_text").moveTo({400, 222});
    addChoice("load", 290, [this] {
        if (!fitting_.loadMemory(memory_selected)) showNotStored(game_, view_, notFittedText);
    });
    addChoice("save", 400, [this] {
        if (!fitting_.saveMemory(memory_selected)) {
            showNotStored(game_, view_, {"The memory could not be saved.", "メモリを保存できませんでした"});
        }
    });
    addChoice("cancel", 510, [] {});
}

void MemorySlots::addChoice(const std::string& name, float x, Action action) {
    const auto choose = [this, action = std::move(action)] {
        action();
        closeDialog();
    };
    addButton(game_, dialog_,
              {.id = "memory_toast_" + name,
               .image = game_.localImage("btn_" + name + ".png"),
               .at = {x, 260},
               .action = choose,
               .style = {.dimsFor = 300ms, .enabled = [this] { return !fadeOut_.running(); }}});
}

void MemorySlots::openMemoryDialog(int slot) {
    memory_selected = slot;
    fadeOut_.cancel();
    dialog_.setAlpha(1).show();
    text_.setText(game_.text(
        {fmt::format("Select use memory {}", slot), fmt::format("メモリスロット {} を選択中", slot)}));
}

void MemorySlots::closeDialog() {
    refreshMemorySlots();
    fadeOut_ = dialog_.to(
        {.alpha = 0, .time = 300ms, .easing = Easing::inQuad, .onComplete = [this] { dialog_.hide(); }});
}

void MemorySlots::refreshMemorySlots() const {
    const std::set<int> memory_used = game_.db.getCustomeMemoryAll(gun_.GunId);
    int number = 0;
    for (const Slot& slot : slots_) {
        const bool used = memory_used.contains(++number);
        slot.used.setVisible(used);
        slot.empty.setVisible(!used);
    }
}

}  // namespace kestan2
