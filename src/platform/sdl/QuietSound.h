#pragma once
// Sound output for a desktop that has none yet: accepts every call and plays nothing.
#include "platform/Platform.h"

namespace vy::platform {

class QuietSound : public SoundOutput {
public:
    int openChannel() override { return nextChannel_++; }
    void closeChannel(int) override {}
    void play(int, const std::string&, SoundKind, bool, double) override {}
    void stop(int) override {}
    bool audible() const override { return false; }
    void beep() {}

private:
    int nextChannel_ = 1;
};

}  // namespace vy::platform
