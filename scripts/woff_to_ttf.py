#!/usr/bin/env python3
# Usage: scripts/woff_to_ttf.py SRC.woff:DST.ttf:Style ...
# Unpacks a WOFF 1 font to a plain TrueType file and adds the typographic family and style
# names (name IDs 16, 17), so that every weight registers under one family.
import struct, sys, zlib, math

def checksum(b):
    b = b + b'\0' * ((4 - len(b) % 4) % 4)
    return sum(struct.unpack('>%dI' % (len(b) // 4), b)) & 0xFFFFFFFF

def add_names(name, family, style):
    fmt, count, so = struct.unpack('>HHH', name[:6])
    recs = []
    for j in range(count):
        pid, eid, lid, nid, l, o = struct.unpack('>HHHHHH', name[6 + 12 * j:18 + 12 * j])
        recs.append([pid, eid, lid, nid, name[so + o:so + o + l]])
    recs = [r for r in recs if r[3] not in (16, 17)]
    recs.append([3, 1, 1033, 16, family.encode('utf-16-be')])
    recs.append([3, 1, 1033, 17, style.encode('utf-16-be')])
    recs.sort(key=lambda r: (r[0], r[1], r[2], r[3]))
    storage = bytearray(); head = bytearray(struct.pack('>HHH', 0, len(recs), 6 + 12 * len(recs)))
    for pid, eid, lid, nid, s in recs:
        head += struct.pack('>HHHHHH', pid, eid, lid, nid, len(s), len(storage)); storage += s
    return bytes(head + storage)

def convert(src, dst, family, style):
    data = open(src, 'rb').read()
    sig, flavor, length, num = struct.unpack('>4sIIH', data[:14])
    assert sig == b'wOFF'
    tables = {}
    for i in range(num):
        tag, off, clen, olen, csum = struct.unpack('>4sIIII', data[44 + 20 * i:64 + 20 * i])
        raw = data[off:off + clen]
        if clen != olen: raw = zlib.decompress(raw)
        tables[tag] = bytearray(raw)
    tables[b'name'] = bytearray(add_names(bytes(tables[b'name']), family, style))
    tables[b'head'][8:12] = b'\0\0\0\0'
    tags = sorted(tables)
    es = int(math.log2(num)); sr = (2 ** es) * 16
    out = bytearray(struct.pack('>IHHHH', flavor, num, sr, es, num * 16 - sr))
    body = bytearray(); offset = 12 + 16 * num; head_at = 0
    for tag in tags:
        raw = bytes(tables[tag])
        if tag == b'head': head_at = offset + len(body)
        out += struct.pack('>4sIII', tag, checksum(raw), offset + len(body), len(raw))
        body += raw + b'\0' * ((4 - len(raw) % 4) % 4)
    font = out + body
    adj = (0xB1B0AFBA - checksum(bytes(font))) & 0xFFFFFFFF
    font[head_at + 8:head_at + 12] = struct.pack('>I', adj)
    open(dst, 'wb').write(font)

for a in sys.argv[1:]:
    src, dst, style = a.split(':'); convert(src, dst, 'Plus Jakarta Sans', style)
