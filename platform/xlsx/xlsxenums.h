#pragma once

// Plain value types of the workbook layer; kept free of other headers so that
// interfaces built on the layer can name them without pulling in the book model.
namespace xlsx {

enum class CellType : unsigned char { Empty, Number, String, Boolean, Blank, Error };

enum class BorderStyle : int {
    None = 0, Thin, Medium, Dashed, Dotted, Thick, Double, Hair,
    MediumDashed, DashDot, MediumDashDot, DashDotDot, MediumDashDotDot, SlantDashDot
};

enum class FillPattern : int { None = 0, Solid = 1 };

enum class AlignH : int { General = -1, Left = 1, Center = 2, Right = 3, Fill, Justify, Distributed };
enum class AlignV : int { Top = 0, Center = 1, Bottom = 2, Justify, Distributed };

enum class Underline : int { None = 0, Single = 1, Double = 2 };

// Paper sizes by their number in the workbook format.
enum class Paper : int { Default = 0, Letter = 1, Legal = 5, A3 = 8, A4 = 9, A5 = 11 };

// What a protected sheet still lets the user do, as a set of bits; Default
// keeps the usual rule (only cell selection is allowed).
enum class EnhancedProtection : int {
    Default = -1,
    None = 0,
    Objects = 1 << 0,
    Scenarios = 1 << 1,
    FormatCells = 1 << 2,
    FormatColumns = 1 << 3,
    FormatRows = 1 << 4,
    InsertColumns = 1 << 5,
    InsertRows = 1 << 6,
    InsertHyperlinks = 1 << 7,
    DeleteColumns = 1 << 8,
    DeleteRows = 1 << 9,
    SelectLockedCells = 1 << 10,
    Sort = 1 << 11,
    AutoFilter = 1 << 12,
    PivotTables = 1 << 13,
    SelectUnlockedCells = 1 << 14
};

inline EnhancedProtection operator|(EnhancedProtection a, EnhancedProtection b)
{
    return static_cast<EnhancedProtection>(static_cast<int>(a) | static_cast<int>(b));
}

} // namespace xlsx
