/*
 * Walks a cursor over a byte view and decodes little-endian numbers from it, with Fits as the gate
 * that the reads and Skip pass before the position moves.
 */
#include "gamedata/ByteReader.h"

namespace glyphwick {

bool ByteReader::Fits(qint64 count) {
    // Comparing count with what remains, not position_ + count with the size, cannot overflow for
    // a huge count.
    if (!ok_ || count < 0 || count > Remaining()) {
        ok_ = false;
        return false;
    }
    return true;
}

void ByteReader::Seek(qint64 position) {
    if (!ok_ || position < 0 || position > data_.size()) {
        ok_ = false;
        return;
    }
    position_ = static_cast<qsizetype>(position);
}

void ByteReader::Skip(qint64 count) {
    if (Fits(count)) {
        position_ += static_cast<qsizetype>(count);
    }
}

quint8 ByteReader::U8() {
    if (!Fits(1)) {
        return 0;
    }
    return static_cast<quint8>(data_[position_++]);
}

quint16 ByteReader::U16() {
    // Checked whole first, so a value is never made of some bytes and some zeros.
    if (!Fits(2)) {
        return 0;
    }
    const quint16 low = U8();
    const quint16 high = U8();
    // Low byte first: the bytes 34 12 in hex give 0x1234.
    return static_cast<quint16>(low | (high << 8));
}

quint32 ByteReader::U32() {
    if (!Fits(4)) {
        return 0;
    }
    const quint32 low = U16();
    const quint32 high = U16();
    return low | (high << 16);
}

qint32 ByteReader::I32() {
    return static_cast<qint32>(U32());
}

QByteArrayView ByteReader::Bytes(qint64 count) {
    if (!Fits(count)) {
        return {};
    }
    // A view into the caller's buffer, valid as long as that buffer is.
    const QByteArrayView bytes = data_.sliced(position_, static_cast<qsizetype>(count));
    position_ += static_cast<qsizetype>(count);
    return bytes;
}

}  // namespace glyphwick
