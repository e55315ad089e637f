#pragma once

#include <QList>
#include <QString>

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
