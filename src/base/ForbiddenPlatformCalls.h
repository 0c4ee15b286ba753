// Force-included into every library above platform/: the game's layers speak in forms, controls,
// pictures and virtual-key codes, and take their time from the application's clock. A call of the
// desktop toolkit, the synthesizer or the font library, or a read of the wall clock, is refused by
// the compiler here, and so is including their headers.
#pragma once

// The standard headers that declare the clocks are read first, so that the names below are refused
// only where the game's own code uses them.
#include <sys/time.h>
#include <chrono>
#include <ctime>

// clang-format off
#pragma GCC poison SDL_Init SDL_InitSubSystem SDL_Quit SDL_WasInit SDL_CreateWindow SDL_Window SDL_Surface \
    SDL_Event SDL_PollEvent SDL_WaitEvent SDL_WaitEventTimeout SDL_Rect SDL_GetTicks SDL_GetTicks64 SDL_Delay \
    SDL_GetPerformanceCounter SDL_OpenAudioDevice SDL_LoadWAV SDL_RWops SDL_GetError SDL_SetHint
#pragma GCC poison IMG_Load IMG_LoadBMP_RW IMG_LoadJPG_RW IMG_SavePNG TTF_Init TTF_Font TTF_OpenFont
#pragma GCC poison new_fluid_settings new_fluid_synth new_fluid_player fluid_settings_t fluid_synth_t \
    fluid_player_t fluid_synth_noteon fluid_synth_sfload fluid_player_play
#pragma GCC poison FcInit FcFini FcPattern FcPatternCreate FcFontMatch FcFontSort FcConfigSubstitute FcFontSet
#pragma GCC poison system_clock steady_clock high_resolution_clock gettimeofday clock_gettime localtime gmtime
// clang-format on
