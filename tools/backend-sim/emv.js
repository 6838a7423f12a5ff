'use strict';
// Lao QR (EMVCo merchant-presented) payloads, the same layout the terminal builds itself.

function tlv(tag, value) {
  const text = String(value);
  return tag + String([...text].length).padStart(2, '0') + text;
}

// CRC-16/CCITT-FALSE: poly 0x1021, init 0xFFFF, no reflection, no final xor.
function crc16(text) {
  let crc = 0xffff;
  for (const byte of Buffer.from(text, 'utf8')) {
    crc ^= byte << 8;
    for (let i = 0; i < 8; i += 1) {
      crc = crc & 0x8000 ? ((crc << 1) & 0xffff) ^ 0x1021 : (crc << 1) & 0xffff;
    }
  }
  return crc.toString(16).toUpperCase().padStart(4, '0');
}

function laoQrPayload({ mcid, mcc, amount, billNo, store, itemCount }) {
  const account = tlv('00', 'A005266284662577') + tlv('01', '27710418') + tlv('02', '002') + tlv('03', mcid);
  const extra = tlv('01', billNo) + tlv('05', billNo) + tlv('07', store) + tlv('08', `Purchase ${itemCount} items`);
  const body = tlv('00', '01') + tlv('01', '12') + tlv('38', account) + tlv('52', mcc) + tlv('53', '418')
    + tlv('54', amount) + tlv('58', 'LA') + tlv('59', `POS01-${store}*BranchA`) + tlv('60', 'VTE')
    + tlv('62', extra) + '6304';
  return body + crc16(body);
}

module.exports = { tlv, crc16, laoQrPayload };
