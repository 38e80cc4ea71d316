#pragma once

#include "emftxtinside.h"
#include "pagespool_global.h"

#include <memory>

// A marked range of characters with its look, as the caller sets or reads it.
class PAGESPOOL_EXPORT CSplMark
{
public:
    CSplMark();
    CSplMark(const CSplMark &other);
    CSplMark &operator=(const CSplMark &other);
    virtual ~CSplMark();

    // Null clears the range.
    void Set(const EmfTxtInside *range);
    const EmfTxtInside *GetI() const { return m_range.get(); }
    long GetStart() const { return m_range->start; }
    long GetEnd() const { return m_range->end; }
    long GetLength() const { return long(m_range->end) - m_range->start + 1; }

    virtual long get_FlagTextColor(int *v) { return getFlag(EmfTxtInside::UseTextColor, v); }
    virtual long put_FlagTextColor(int v) { return putFlag(EmfTxtInside::UseTextColor, v); }
    virtual long get_FlagBackgroundColor(int *v) { return getFlag(EmfTxtInside::UseBackColor, v); }
    virtual long put_FlagBackgroundColor(int v) { return putFlag(EmfTxtInside::UseBackColor, v); }
    virtual long get_FlagUnderline(int *v) { return getFlag(EmfTxtInside::Underline, v); }
    virtual long put_FlagUnderline(int v) { return putFlag(EmfTxtInside::Underline, v); }
    virtual long get_FlagItalic(int *v) { return getFlag(EmfTxtInside::Italic, v); }
    virtual long put_FlagItalic(int v) { return putFlag(EmfTxtInside::Italic, v); }
    virtual long get_FlagBold(int *v) { return getFlag(EmfTxtInside::Bold, v); }
    virtual long put_FlagBold(int v) { return putFlag(EmfTxtInside::Bold, v); }
    virtual long get_FlagInvert(int *v) { return getFlag(EmfTxtInside::Invert, v); }
    virtual long put_FlagInvert(int v) { return putFlag(EmfTxtInside::Invert, v); }
    virtual long get_TextColor(long *v);
    virtual long put_TextColor(long v);
    virtual long get_BackgroundColor(long *v);
    virtual long put_BackgroundColor(long v);
    virtual long get_Count(long *v);
    virtual long put_Count(long v);
    virtual long get_Start(long *v);
    virtual long put_Start(long v);

private:
    long getFlag(int bit, int *v) const;
    long putFlag(int bit, int v);

    std::unique_ptr<EmfTxtInside> m_range;
};
