-- The catalogue's schema. "ORDER" and "INDEX" are SQL keywords and stay quoted.
-- Plain rowid tables without indexes: the program shows rows in the order SQLite
-- returns them, which is insertion order here.
CREATE TABLE SECTIONTABLE (
    ID INTEGER NOT NULL UNIQUE,
    TYPE INTEGER NOT NULL,
    NAME TEXT NOT NULL,
    "ORDER" INTEGER NOT NULL,
    ICON TEXT,
    ICONCOUNT INTEGER,
    IMAGE TEXT,
    NORMTABLE TEXT
);

CREATE TABLE SUBTYPES (
    ID INTEGER NOT NULL UNIQUE,
    SECTIONID INTEGER NOT NULL,
    NAME TEXT NOT NULL,
    "ORDER" INTEGER NOT NULL,
    SHOWCOLS TEXT,
    REMARK TEXT
);

CREATE TABLE HEADERNAMES (
    "INDEX" TEXT NOT NULL,
    HEADERNAME TEXT NOT NULL
);

-- What a column's symbol stands for, shown with its label ("Wx — 截面模数 (cm³)").
CREATE TABLE HEADERMEANINGS (
    "INDEX" TEXT NOT NULL UNIQUE,
    MEANING TEXT NOT NULL
);

CREATE TABLE WELDMARKINFO (
    SECTIONID INTEGER NOT NULL,
    TEXT TEXT NOT NULL,
    POS TEXT NOT NULL,
    CENTER TEXT
);

CREATE TABLE WELDCALCINFO (
    SECTIONID INTEGER NOT NULL,
    AREA TEXT,
    WEIGHTPERM TEXT,
    AREAPERM TEXT
);

CREATE TABLE BARTOWELD (
    BARID INTEGER NOT NULL,
    WELDID INTEGER NOT NULL
);

-- The figures a welded item shows, one row per figure. RESULT is the key of the
-- figure in the calculation result ("area", "weightPerM", "areaPerM", or a key of
-- its own such as "Ix"); LABEL and UNIT are what the calculator writes beside it
-- (the unit with superscript digits, as HEADERNAMES writes them: m², cm⁴);
-- "ORDER" orders an item's rows. FORMULA is the script expression of a figure
-- beyond WELDCALCINFO's three, over the item's box names in mm like those; it
-- stays NULL for the three, whose formulas WELDCALCINFO holds.
CREATE TABLE WELDRESULTS (
    SECTIONID INTEGER NOT NULL,
    RESULT TEXT NOT NULL,
    LABEL TEXT,
    UNIT TEXT,
    FORMULA TEXT,
    "ORDER" INTEGER NOT NULL
);

-- The conditions every possible section of a welded item meets. CONDITION is a
-- script expression over the item's box names in mm, true for a section that
-- can be made; MESSAGE tells the user what is wrong when it is not. They are
-- checked in "ORDER" before any figure is computed; the first that fails is the
-- answer, and the item's figures are not given.
CREATE TABLE WELDRULES (
    SECTIONID INTEGER NOT NULL,
    CONDITION TEXT NOT NULL,
    MESSAGE TEXT NOT NULL,
    "ORDER" INTEGER NOT NULL
);
