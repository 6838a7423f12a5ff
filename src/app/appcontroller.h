#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// What the first window shows: the product name and the running build's version.
class AppController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString version READ version CONSTANT)

public:
    using QObject::QObject;

    QString title() const;
    QString version() const;
};
