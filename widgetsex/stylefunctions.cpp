#include "stylefunctions.h"

#include <QApplication>
#include <QComboBox>
#include <QIcon>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleFactory>

void FillStyleComboBox(QComboBox &combo)
{
    const QSignalBlocker blocker(&combo);
    combo.clear();
    combo.addItem(QIcon(), DEFAULT_STYLE_NAME, DEFAULT_STYLE_NAME);
    const QStringList keys = QStyleFactory::keys();
    for (const QString &key : keys) {
        if (key.compare(DEFAULT_STYLE_NAME, Qt::CaseInsensitive) != 0)
            combo.addItem(QIcon(), key, key);
    }
}

QString GetCurrentStyleName(QComboBox &combo)
{
    if (combo.currentIndex() < 0)
        return DEFAULT_STYLE_NAME;
    return combo.currentData(Qt::UserRole).toString();
}

void SetCurrentStyleByName(QComboBox &combo, const QString &name)
{
    const int index = combo.findData(name, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        combo.setCurrentIndex(index);
}

bool SetAppStyleByName(const QString &name)
{
    QString style = name;
    if (style.compare(QLatin1String("Default"), Qt::CaseInsensitive) == 0
        || style.compare(QLatin1String("windowsvista"), Qt::CaseInsensitive) == 0)
        style = DEFAULT_STYLE_NAME;
    QStyle *created = QStyleFactory::create(style);
    if (!created)
        return false;
    QApplication::setStyle(created);
    return true;
}
