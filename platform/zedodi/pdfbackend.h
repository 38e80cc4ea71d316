#pragma once

#include "documentbackend.h"

#include <QHash>
#include <QMutex>

#include <memory>
#include <vector>

namespace Poppler {
class Document;
}

namespace Zedodi {

// PDF pages through poppler. Poppler documents are not thread-safe: every render worker owns one, and
// the page queries share one more under m_queryMutex.
class PdfBackend : public DocumentBackend
{
public:
    PdfBackend();
    ~PdfBackend() override;

    bool Open(const QString &path, int workers, QString *error) override;
    bool IsLocked() const override { return m_locked; }
    int PageCount() const override;
    QSizeF PageSizeMm(int page) const override;
    QVector<PageChar> PageText(int page, const AbortCheck &abort) override;
    bool LayerLines(QStringList *lines) override;
    bool SetLayerVisible(int layer, bool visible) override;
    DocumentProperties Properties() override;
    QRectF ContentBox(int page) override;
    int ImageCount(int page) const override;
    RenderResult Render(int worker, const RenderRequest &request) override;

private:
    std::unique_ptr<Poppler::Document> Load(const QString &path) const;
    // Brings a document's layers to the switched states; each document is touched by its own user only.
    static void ApplyLayers(Poppler::Document *doc, const QHash<int, bool> &states);

    QString m_path;
    bool m_locked = false;
    QVector<QSizeF> m_pageSizes;
    QMutex m_queryMutex;   // guards m_query and m_contentBoxes
    std::unique_ptr<Poppler::Document> m_query;
    QHash<int, QRectF> m_contentBoxes;
    std::vector<std::unique_ptr<Poppler::Document>> m_workers;
    QMutex m_layerMutex;   // guards m_layerStates and m_layerVersion
    QHash<int, bool> m_layerStates;   // switched layers by id
    int m_layerVersion = 0;
    std::vector<int> m_workerLayerVersion;   // per worker, touched by that worker only
};

} // namespace Zedodi
