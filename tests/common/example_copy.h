// The shipped example list, copied into a folder of the test process's own: a window that opens
// a file puts its lock beside it, and tests run at once in other processes must not find each
// other's windows on one file.
#pragma once

#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace zarkelon::testing {

// A copy of `example` (ZARKELON_EXAMPLE_FILE), made once per process, under the same name.
inline QString ExampleCopy(const char* example) {
    static QTemporaryDir folder;
    const QString source = QString::fromUtf8(example);
    const QString copy = folder.filePath(source.section(QLatin1Char('/'), -1));
    if (!QFile::exists(copy)) QFile::copy(source, copy);
    return copy;
}

}  // namespace zarkelon::testing
