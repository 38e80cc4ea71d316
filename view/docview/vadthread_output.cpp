#include "vadthread.h"

#include "qpfhelper.h"
#include "rectf.h"

#include <QFileInfo>

#include <vector>

bool VadThread::CreatePrinter(int printer, int window)
{
    if (Qpf())
        return true;
    const VAD_HANDLE inst = m_instance;
    if (m_busy || !inst)
        return false;
    if (m_kit.vgCreatePrinter(inst, printer) == -1) {
        ReportKitFailure("vgCreatePrinter", window);
        return false;
    }
    return true;
}

void VadThread::RemovePrinter(int printer)
{
    if (const VAD_HANDLE inst = m_instance)
        m_kit.vgRemovePrinter(inst, printer);
}

void VadThread::CancelPrinting(int printer)
{
    if (const VAD_HANDLE inst = m_instance)
        m_kit.vgCancelPrinting(inst, printer);
}

bool VadThread::PrintRect(int printer, int window, intptr_t deviceContext, const RectF &source, const RectF &target)
{
    if (Qpf())
        return PrintRectQPF(printer, window, deviceContext, source, target);
    const VAD_HANDLE inst = m_instance;
    if (m_busy || !inst)
        return false;
    if (m_kit.vgPrintRect(inst, printer, deviceContext, source.x1, source.y1, source.x2, source.y2, target.x1,
                          target.y1, target.x2, target.y2, 2, 0, -1, 2, 1, 0x2000000)
        == -1) {
        ReportKitFailure("vgPrintRect", window);
        return false;
    }
    return true;
}

bool VadThread::PrintRectQPF(int, int, intptr_t deviceContext, const RectF &source, const RectF &target)
{
    Qpf()->PrintRect(deviceContext, source.x1, source.y1, source.x2, source.y2, target.x1, target.y1, target.x2,
                     target.y2, m_printModeQPF);
    return true;
}

bool VadThread::CreateWriter(int writer, const QString &path, VAD_DOCTYPE type)
{
    const VAD_HANDLE inst = m_instance;
    if (Qpf() || m_busy || !inst)
        return false;
    if (m_kit.vgCreateWriterW(inst, writer, Wide(path).data(), type) == -1) {
        ReportKitFailure("vgCreateWriterW", writer);
        return false;
    }
    return true;
}

void VadThread::RemoveWriter(int writer)
{
    if (const VAD_HANDLE inst = m_instance)
        m_kit.vgRemoveWriter(inst, writer);
}

void VadThread::CancelWriting(int writer)
{
    if (const VAD_HANDLE inst = m_instance)
        m_kit.vgCancelWriting(inst, writer);
}

bool VadThread::WritePageRaster(int writer, int page, bool flag, double d1, double d2, double d3, double d4,
                                double d5)
{
    const VAD_HANDLE inst = m_instance;
    if (Qpf() || m_busy || !inst)
        return false;
    if (m_kit.vgWritePageRaster(inst, writer, page, 0, flag ? 1 : 0, 0, 0, 0, d5, d1, d2, d3, d4, 0, 1, 0x2000000)
        == -1) {
        ReportKitFailure("vgWritePageRaster", writer);
        return false;
    }
    return true;
}

bool VadThread::GetDocumentInfo(int window, QString &information, QStringList &embedded)
{
    if (Qpf())
        return true;
    const VAD_HANDLE inst = m_instance;
    if (m_busy || !inst)
        return false;
    std::vector<VAD_WCHAR> buffer;
    int length = 0;
    const KitAnswer answer = FetchAnswer(
        [&](int *len, VAD_WCHAR *text) { return m_kit.vgGetDocumentInfoW(inst, len, text); }, buffer, length);
    if (answer == KitAnswer::Failed) {
        ReportKitFailure("vgGetDocumentInfo", window);
        return false;
    }
    if (answer == KitAnswer::Stopped)
        return true;
    if (answer == KitAnswer::Text)
        information = DecodeText(buffer, length, false);

    const std::vector<VAD_WCHAR> file = Wide(m_fileName);
    // The list opens a document of its own: a failure there leaves the list empty, the information stands.
    length = 0;
    if (m_kit.vgGetEmbeddedListW(file.data(), &length, nullptr) > 0 && length > 0) {
        buffer.assign(size_t(length) + 1, 0);
        int answered = length;
        if (m_kit.vgGetEmbeddedListW(file.data(), &answered, buffer.data()) != 0 && answered <= length) {
            buffer[size_t(length)] = 0;
            embedded = DecodeText(buffer, qMax(0, answered), false).split(QLatin1Char('\n'));
        }
    }
    for (int i = embedded.size() - 1; i >= 0; --i) {
        if (embedded.at(i).trimmed().isEmpty())
            embedded.removeAt(i);
    }
    if (!embedded.isEmpty())
        embedded.prepend(QFileInfo(m_fileName).fileName());
    return true;
}

bool VadThread::SaveAttachment(const QString &document, const QString &name, const QString &folder)
{
    if (m_kit.vgSetEmbeddedDocumentW(Wide(document).data(), Wide(folder).data(), Wide(name).data()) == -1) {
        ReportKitFailure("vgSetEmbeddedDocumentW", -1);
        return false;
    }
    return true;
}

bool VadThread::PclMedia(const QString &file, int *width, int *height)
{
    if (Qpf())
        return true;
    if (m_busy || !HasKit())
        return false;
    return m_kit.vgPclMediaW(Wide(file).data(), width, height) != -1;
}

bool VadThread::IsJPG(const QString &file)
{
    const std::vector<VAD_WCHAR> path = Wide(file);
    const auto opens = [&path](VAD_DOCTYPE type) {
        VAD_HANDLE inst = 0;
        if (vgInit(&inst, type) == -1)
            return false;
        const bool opened = vgSetDocumentW(inst, path.data()) != -1;
        vgCleanup(inst);
        return opened;
    };
    return !opens(VAD_DOC_GIF) && opens(VAD_DOC_JPG);
}
