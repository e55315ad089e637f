#pragma once

#include <QList>
#include <QString>

// A figure of a welded item as the catalogue names it: its key in the
// calculation result, its label and its unit (superscript digits as in "m²").
// An empty label or unit leaves the program's own.
struct WeldResultText
{
    QString key;
    QString label;
    QString unit;
};

// One category (welded item or profile) as the program holds it.
struct SectionInfo
{
    QString name;
    int index = -1;
    int id = -1;
    QString imgPath;
    int imgCount = -1;
    // Welded items only, and only where the catalogue states them.
    QList<WeldResultText> results;
};

// One profile sub-type.
struct SubTypeInfo
{
    QString name;
    int index = -1;
    int id = -1;
};
