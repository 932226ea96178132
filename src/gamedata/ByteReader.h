#pragma once

#include <QByteArrayView>
#include <QtGlobal>

namespace glyphwick {

// A cursor over bytes that someone else made. Every read is checked against the end; the
// first read that does not fit fails the reader for good, and later reads give zeros, so a
// parser can read a whole header and look at Ok() once.
class ByteReader {
  public:
    explicit ByteReader(QByteArrayView data) : data_(data) {}

    bool Ok() const { return ok_; }
    qsizetype Size() const { return data_.size(); }
    qsizetype Position() const { return position_; }
    qsizetype Remaining() const { return data_.size() - position_; }

    // Moves to an absolute position; a position past the end fails the reader.
    void Seek(qint64 position);
    void Skip(qint64 count);

    quint8 U8();
    quint16 U16();
    quint32 U32();
    qint32 I32();
    // The next count bytes; empty when they do not all fit.
    QByteArrayView Bytes(qint64 count);

  private:
    // Whether count more bytes fit; fails the reader when not.
    bool Fits(qint64 count);

    QByteArrayView data_;
    qsizetype position_ = 0;
    bool ok_ = true;
};

}  // namespace glyphwick
