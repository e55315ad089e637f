#pragma once

// The program draws its texts in "微软雅黑". Where that family is not
// installed, Qt asks the system's font fallback anew for every size and weight
// of it; choosing the stand-ins once at start (the family the fallback takes
// for Latin text, then the one it takes for Chinese) and naming them as the
// family's substitutes gives the same glyphs from the first lookup on.
class ProgramFonts
{
public:
    // Needs the application object. Leaves an installed family alone.
    static void chooseChineseFallback();
};
