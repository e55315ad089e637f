#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One category (welded item or profile) as the program holds it.
struct SectionInfo
{
    QString name;
    int index = -1;
    int id = -1;
    QString imgPath;
    int imgCount = -1;
};

// One profile sub-type.
struct SubTypeInfo
{
    QString name;
    int index = -1;
    int id = -1;
};

// The designations of one profile sub-type in table order, with the drawing
// marks that name its family before or after a size ("I", "#", "D", "-").
struct DesignationSet
{
    int sectionId = -1;
    int subTypeId = -1;
    QStringList marksBefore;
    QStringList marksAfter;
    QStringList designations;
};
