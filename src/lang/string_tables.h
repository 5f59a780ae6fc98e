#pragma once

// The base table and the per-language overlays: straight assignments of
// constant texts to UIStrings slots. SetLanguage sizes the table first.

void LoadStringsBase();
void LoadStrings1();   // German
void LoadStrings2();   // Swedish
void LoadStrings3();   // Turkish
void LoadStrings4();   // French
void LoadStrings5();   // Italian
void LoadStrings6();   // Dutch
void LoadStrings7();   // Portuguese (Brazil)
void LoadStrings8();   // Hungarian
void LoadStrings9();   // Czech
void LoadStrings10();  // Polish
void LoadStrings12();  // Spanish
