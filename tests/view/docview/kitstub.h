#pragma once

#include "zedodikit.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// A thin wrapper over the kit's function table: it records calls and can hold back the end of page
// processing or report an error, while everything else is done by the real kit. Process-wide, as the
// kit's callbacks are.
namespace KitStub {

// The table with the wrappers in place.
ZedodiKit Table();
void Reset();
QStringList Calls();
QList<int> ProcessedPages();
// The next count pages get no page-done state until the interpreter is stopped.
void WithholdPageDone(int count);
// The next page processing reports this text through the error handler instead.
void FailNextPage(const QByteArray &text);
// vgGetTiles answers this text instead of the kit's.
void SetTileList(const QByteArray &text);
// vgGetEmbeddedListW answers this text, for any file, instead of the kit's list.
void SetEmbeddedList(const QString &text);
// How vgGetPageInfoW answers the call with a buffer: as the kit does, with a length longer than the
// first answer, or filling the whole buffer without a terminating zero.
enum class PageInfoAnswer { Kit, Longer, Unterminated };
void AnswerPageInfo(PageInfoAnswer answer);
// The kit has no PostScript interpreter yet: PostScript instances read PDF instead.
void ReadPostScriptAsPdf();
// vgGetSnapPoint answers the point it is given.
void EchoSnapPoints();
// The next count calls of vgGetScale fail, as while the kit cannot report its scale.
void FailScale(int count);
// The arguments of the last vgSetTileSize.
QList<int> LastTileSize();

} // namespace KitStub
