#include "vcl/TNotifyEvent.h"

#include <QMetaMethod>
#include <QObject>

TNotifyEvent FindHandler(QObject& form, QByteArrayView name) {
    const QByteArray signature = name.toByteArray() + "(QObject*)";
    const int index = form.metaObject()->indexOfMethod(signature.constData());
    if (index < 0)
        return {};
    const QMetaMethod method = form.metaObject()->method(index);
    return [&form, method](QObject* sender) {
        method.invoke(&form, Qt::DirectConnection, Q_ARG(QObject*, sender));
    };
}
