#include "filenamevalidator.h"

#include <QLineEdit>
#include <QRegExp>
#include <QRegExpValidator>
#include <QToolTip>

namespace {
const QRegExp &AllowedNamePattern()
{
    static const QRegExp pattern(QStringLiteral("^(\\w|[_+! .,;@#$%^&()\\[\\]-])+$"), Qt::CaseSensitive,
                                 QRegExp::RegExp);
    return pattern;
}
} // namespace

FilenameValidator::FilenameValidator(QLineEdit &edit)
    : m_lineEdit(edit)
    , m_lastValidText(edit.text())
    , m_validator(new QRegExpValidator(AllowedNamePattern(), this))
{
}

FilenameValidator::~FilenameValidator() = default;

void FilenameValidator::SetLastValidText(const QString &text)
{
    m_lastValidText = text;
}

QString FilenameValidator::InvalidNameMessage()
{
    return tr("A project file name can't contain any of the following characters: ") + QStringLiteral("\\/:*?\"<>|.");
}

bool FilenameValidator::ValidateFilename(const QString &text, bool showToolTip)
{
    QString copy = text;
    int position = 0;
    if (m_validator->validate(copy, position) != QValidator::Invalid) {
        m_lastValidText = m_lineEdit.text();
        QToolTip::hideText();
        return true;
    }
    m_lineEdit.setText(m_lastValidText);
    if (showToolTip)
        QToolTip::showText(m_lineEdit.mapToGlobal(QPoint(0, 0)), InvalidNameMessage());
    return false;
}
