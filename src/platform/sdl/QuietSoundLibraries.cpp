#include "platform/sdl/QuietSoundLibraries.h"

#include <dlfcn.h>
#include <fluidsynth.h>

#include <initializer_list>

namespace vy::platform {

namespace {

// ALSA's error handler takes printf-style arguments; the game drops them all.
void ignoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

using AlsaErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler);

// SDL opens ALSA by name when the sound starts, so the handle opened here is the one it uses. Without
// ALSA on the machine there is nothing to quieten.
void quietAlsa() {
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (alsa == nullptr) return;
    auto setHandler = reinterpret_cast<SetAlsaErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
    if (setHandler != nullptr) setHandler(&ignoreAlsaMessage);
    // The library stays open for the rest of the run: the handler must outlive every ALSA call.
}

}  // namespace

void quietSoundLibraries() {
    for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG}) {
        fluid_set_log_function(level, nullptr, nullptr);
    }
    quietAlsa();
}

}  // namespace vy::platform
