#pragma once

// Registers the shipped Noto Sans Lao / Thai faces and the family name "notosanlao" that
// every screen uses: Lao first, then Thai, then the system's sans for Latin and symbols.
void registerShellFonts();
