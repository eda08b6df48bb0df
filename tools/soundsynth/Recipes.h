// tools/soundsynth/Recipes.h
#pragma once
#include <span>

#include "tools/soundsynth/Synth.h"

namespace soundsynth {

/// One sound of the game: its file name (without ".wav"), what it is for, and how it is made.
struct Recipe {
    const char* name;
    const char* purpose;
    Clip (*make)();
};

/// Every sound the game plays, in the order of its sound ids.
std::span<const Recipe> Recipes();

}  // namespace soundsynth
