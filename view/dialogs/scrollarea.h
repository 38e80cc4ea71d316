#pragma once

#include "nolu_view_global.h"

#include <QScrollArea>

// The scroll area that holds a document view.
class NOLU_VIEW_EXPORT ScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    explicit ScrollArea(QWidget *parent = nullptr);

    // True while its own resize event runs: the view's moves then come from the resize, not the user.
    bool IsResizing() const { return m_resizing; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    bool m_resizing = false;
};
