#include "screens/memory_monitor.h"

#include <fmt/core.h>

#include "ui/game.h"

namespace kestan2 {

void toggleMemoryMonitor(Game& game) {
    constexpr const char* id = "memoryMonitor";
    if (const Node running = game.stage.root().find(id)) return running.remove();

    const Node monitor = game.stage.root().addGroup().setId(id);
    const auto show = [monitor](const char* label, std::size_t bytes, double unit, float y) {
        monitor
            .addText(fmt::format("{}: {:.14g}", label, static_cast<double>(bytes) / unit), 22, {64, 255, 64})
            .setAnchor(anchor::topLeft)
            .moveTo({5, y});
    };
    monitor.scope().every(500ms, [&game, monitor, show] {
        monitor.removeChildren();
        monitor.toFront();
        show("Mem", game.phone.memoryInUse(), 1024, 10);
        show("Tex", game.graphics.textureBytesInUse(), 1e6, 35);
    });
}

}  // namespace kestan2
