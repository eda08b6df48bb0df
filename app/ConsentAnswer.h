// app/ConsentAnswer.h
#pragma once
#include "app/TapButton.h"

namespace gridpark {

/// Whether the consent dialog waits on its first page for the player's answer.
bool ConsentAsked();
/// Taps Yes on the consent dialog's first page as a finger does (through the event
/// system); fails, saying why, when the dialog does not ask.
TapResult TapConsentYes();

}  // namespace gridpark
