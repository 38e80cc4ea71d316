#pragma once

#include "nolu_base_global.h"

#include <QObject>
#include <QString>

class QLineEdit;
class QRegExpValidator;

// Checks project file names typed into a line edit; an invalid name puts the last valid text back.
class NOLU_BASE_EXPORT FilenameValidator : public QObject
{
    Q_OBJECT
public:
    explicit FilenameValidator(QLineEdit &edit);
    ~FilenameValidator() override;

    void SetLastValidText(const QString &text);
    QString LastValidText() const { return m_lastValidText; }
    bool ValidateFilename(const QString &text, bool showToolTip);

    static QString InvalidNameMessage();

private:
    QLineEdit &m_lineEdit;
    QString m_lastValidText;
    QRegExpValidator *m_validator;
};
