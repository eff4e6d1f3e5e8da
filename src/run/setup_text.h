#pragma once
// A run's set-up as short readable text, for the clipboard: every input of the panel and the
// chain's starting shape, one "name = value" line each under a first line that names what the
// text holds and the version of its format:
//
//   Chain Pendulum set-up, version 1
//   Segment count = 3
//   Segment length = 2 m
//   ...
//   Step = 2^-9 s
//   Deflections = 0.1, 0.25, -0.5 m
//
// The deflections are those of nodes 1 (top) to n (bottom), exactly n of them: the anchor's is
// always 0 and is not written. Numbers are in the C locale's form, whatever the user's locale,
// each float in the shortest form that reads back to the same bits; names and units stay
// English, since the text is read back by the program.
//
// Reading accepts the lines in any order, names and choices in any case, "=" with or without
// spaces, a unit after a number or none, blank lines and lines starting with "#". It rejects, with
// one sentence naming the field and its range, a text that is not a set-up or of another version,
// a missing, unknown or repeated field, a number that is not finite or out of the range
// setup_ranges gives, a deflection count other than the segment count, a deflection farther
// sideways than the chain could reach at the longest segment length, and a text over MAX_BYTES or
// not text at all (a NUL, a control character or invalid UTF-8). A rejected text yields no set-up.
//
// Plain functions of their arguments: any thread.

#include <QByteArray>
#include <QString>
#include <optional>

#include "run/setup.h"

namespace zv {

class SetupText {
public:
    static constexpr int VERSION = 1;
    // Far above the longest set-up (128 deflections at about 16 characters: some 2.5 KiB).
    static constexpr qsizetype MAX_BYTES = 64 * 1024;

    // A set-up read from text, or why there is none.
    struct Reading {
        std::optional<Setup> setup;
        QString error;  // one sentence when setup is empty, else empty

        bool ok() const { return setup.has_value(); }
    };

    // The set-up as text, ending in a line break. Its deflections are n + 1 values, the anchor's
    // first, as Setup keeps them.
    static QString write(const Setup& setup);

    // Reads UTF-8 bytes, as a clipboard's "text/plain" holds them.
    static Reading read(const QByteArray& utf8);
    // Reads text already decoded, as QClipboard::text() gives it.
    static Reading read(const QString& text);

    // The largest sideways deflection a text may give for n segments: n times the longest
    // segment length, as far as a node can be dragged from the anchor.
    static float deflectionBound(int segmentCount);
};

}  // namespace zv
