#pragma once

// The generated text a benchmark's first argument asks for: 1 or 8 MB of
// what `Make` writes, made once, so that a run shows whether the cost grows
// linearly with the size.

#include <QByteArray>

template <QByteArray (*Make)(int megabytes)>
const QByteArray& scaledDocument(int megabytes)
{
    static const QByteArray one = Make(1);
    static const QByteArray eight = Make(8);
    return megabytes == 8 ? eight : one;
}
