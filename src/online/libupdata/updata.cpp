#include "online/libupdata/updata.h"

#include "engine/log.h"
#include "online/libupdata/decompress.h"

namespace kestan2::libupdata {

Updata::Updata(Clock& clock, Network& network, Signal<SystemEvent>& systemEvents, std::string updateApiBase,
               std::filesystem::path documents)
    : network_(network),
      updateApiBase_(std::move(updateApiBase)),
      documents_(std::move(documents)),
      life_(clock),
      run_(clock) {
    systemEvents.listen(life_.scope(), [this](SystemEvent event) {
        if (event == SystemEvent::applicationExit) endRun();
    });
}

void Updata::start(const Update& update) {
    endRun();
    startSession(network_, run_.scope(), updateApiBase_, update, getFilePath(bundleName),
                 std::bind_front(&Updata::onReceived, this));
}

void Updata::onReceived(const Progress& progress) {
    if (progress.error) {
        logLine("Network error - download failed");
        logLine("download failed !!!!!!!!!!");
        endRun();
    } else if (progress.complete()) {
        logLine("download completed next start decompress");
        run_.scope().after(1ms, [this] {
            decompress(run_.scope(), getFilePath(bundleName), std::bind_front(&Updata::onUnpacked, this));
        });
    }
    GetContentUpdatedEvent.dispatch(progress);
}

void Updata::onUnpacked(const Progress& progress) {
    if (progress.complete()) {
        endRun();
        logLine("updata end");
    }
    ExtractUpdatedEvent.dispatch(progress);
}

void Updata::endRun() {
    run_.restart();
    std::error_code ignored;
    std::filesystem::remove(getFilePath(bundleName), ignored);
}

}  // namespace kestan2::libupdata
