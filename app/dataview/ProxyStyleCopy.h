#pragma once

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

// A proxy style made by make over an instance of the application's style of its
// own (a proxy takes over its base style, so it cannot share the application's),
// owned by pParent; nullptr when the style cannot be made again.
template <typename Style, typename Make> Style* proxyOverStyleCopy(QObject* pParent, Make make)
{
    QStyle* pBase = QStyleFactory::create(QApplication::style()->objectName());
    if (!pBase)
        return nullptr;
    Style* pStyle = make(pBase);
    pStyle->setParent(pParent);
    return pStyle;
}
