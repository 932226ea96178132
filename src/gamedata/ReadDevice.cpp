/*
 * Reads an exact byte range from a device, and compares names by folding ASCII letters only.
 */
#include "gamedata/ReadDevice.h"

#include <QCoreApplication>
#include <string_view>

#include "platform/PluralCount.h"

namespace glyphwick {

DataResult<QByteArray> ReadDeviceRange(QIODevice& device, qint64 offset, qint64 length) {
    if (offset < 0 || length < 0) {
        return DataResult<QByteArray>::Failure(
            QCoreApplication::translate("ReadDevice", "a negative offset or length"));
    }
    if (!device.seek(offset)) {
        return DataResult<QByteArray>::Failure(
            QCoreApplication::translate("ReadDevice", "cannot seek to byte %1: %2")
                .arg(offset)
                .arg(device.errorString()));
    }
    // The full length is allocated before the first read. It can stay uninitialized because the
    // loop below either fills each byte or returns a failure.
    QByteArray bytes(static_cast<qsizetype>(length), Qt::Uninitialized);
    qint64 done = 0;
    while (done < length) {
        // A device may deliver less than was asked, so each round continues at done.
        const qint64 got = device.read(bytes.data() + done, length - done);
        if (got < 0) {
            return DataResult<QByteArray>::Failure(device.errorString());
        }
        // Without this test a device at its end would keep the loop running forever.
        if (got == 0) {
            return DataResult<QByteArray>::Failure(
                QCoreApplication::translate("ReadDevice",
                                            "the data ends early (%1 of %2 bytes at byte %3)",
                                            nullptr, PluralCount(length))
                    .arg(done)
                    .arg(length)
                    .arg(offset));
        }
        done += got;
    }
    return bytes;
}

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
    // Equal lengths also keep b[i] in range below.
    if (a.size() != b.size()) {
        return false;
    }
    // Independent of the locale: 'A' (65) becomes 'a' (97), while bytes outside A to Z must match
    // exactly.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace glyphwick
