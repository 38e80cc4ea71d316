#pragma once

#include "nolu_base_global.h"

#include <QColor>
#include <QMdiArea>
#include <QPixmap>
#include <QString>

// An MDI area with a background colour and a background picture scaled to the area.
class NOLU_BASE_EXPORT QFancyMdiArea : public QMdiArea
{
    Q_OBJECT
public:
    explicit QFancyMdiArea(QWidget *parent = nullptr);
    ~QFancyMdiArea() override;

    void SetBackgroundColor(const QColor &color) { m_backgroundColor = color; }
    void SetBackgroundImage(const QString &path) { m_backgroundImagePath = path; }
    void SetEnabled(bool enabled) { m_enabled = enabled; }
    // Loads the picture; call once after setting its path.
    void Initialize();
    // Scales the picture to the area's new size.
    void Update(const QSize &size);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_enabled = true;
    QColor m_backgroundColor = Qt::white;
    QString m_backgroundImagePath;
    QPixmap m_sourcePicture;
    QPixmap m_scaledPicture;
};
