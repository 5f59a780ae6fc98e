#pragma once

#include "lang/ui_strings.h"

// Slots 786..796, added after every SetLanguage through LanguageExtensionHook.

inline constexpr int kFirstExtensionSlot = UIStringCount;

// The program calls this once at start-up, before its first SetLanguage.
void InstallLanguageExtension();

void ExtendLanguage(TUILanguageId id);

void LoadExtStringsBase(int first);
void LoadExtStrings1(int first);
void LoadExtStrings4(int first);
void LoadExtStrings5(int first);
void LoadExtStrings6(int first);
void LoadExtStrings7(int first);
void LoadExtStrings12(int first);
void ApplyDerivedExtStrings(int first, TUILanguageId id);
