#pragma once

#include "nolu_view_global.h"

#include <QString>

class QLineEdit;

// Street, zip code and city of an address search.
class NOLU_VIEW_EXPORT AddressSettings
{
public:
    void FromControls(const QLineEdit *streetEdit, const QLineEdit *zipEdit, const QLineEdit *cityEdit);
    void ToControls(QLineEdit *streetEdit, QLineEdit *zipEdit, QLineEdit *cityEdit) const;
    void Load(const QString &street, const QString &zip, const QString &city);
    bool HasNonEmpty() const;
    // Both separators are written even around empty fields.
    QString Label(const QString &separator) const;

    bool operator==(const AddressSettings &other) const;
    bool operator!=(const AddressSettings &other) const;

    QString street;
    QString zip;
    QString city;
};
