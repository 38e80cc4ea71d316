#include "addresssettings.h"

#include <QLineEdit>

void AddressSettings::FromControls(const QLineEdit *streetEdit, const QLineEdit *zipEdit, const QLineEdit *cityEdit)
{
    street = streetEdit->text().trimmed();
    zip = zipEdit->text().trimmed();
    city = cityEdit->text().trimmed();
}

void AddressSettings::ToControls(QLineEdit *streetEdit, QLineEdit *zipEdit, QLineEdit *cityEdit) const
{
    streetEdit->setText(street);
    zipEdit->setText(zip);
    cityEdit->setText(city);
}

void AddressSettings::Load(const QString &street, const QString &zip, const QString &city)
{
    this->street = street;
    this->zip = zip;
    this->city = city;
}

bool AddressSettings::HasNonEmpty() const
{
    return !street.isEmpty() || !zip.isEmpty() || !city.isEmpty();
}

QString AddressSettings::Label(const QString &separator) const
{
    return street + separator + zip + separator + city;
}

bool AddressSettings::operator==(const AddressSettings &other) const
{
    return street == other.street && zip == other.zip && city == other.city;
}

bool AddressSettings::operator!=(const AddressSettings &other) const
{
    return !(*this == other);
}
