'use strict';
// The demo shop the simulator starts with when its data folder is empty.

const DEMO_STORE = 'demo-store-0001';

const demoUser = {
  id: DEMO_STORE,
  username: 'demo@rukvad.la',
  password: 'demo1234',
  lastname: 'ຮ້ານ ຣຸກວາດ ເດໂມ',
  email: 'demo@rukvad.la',
  userphone: '02055551234',
  address: 'ບ້ານ ສີສະເກດ, ວຽງຈັນ',
  findid: 'RUK0001',
  userpoint: 0,
  useramount: 0,
  acountid: 'ACC-0001',
  image: 'demo-profile.png',
  cover: 'demo-cover.png',
  online: false,
  lastSeen: '',
  config: [],
  promotion: '',
  qrbank: '',
  // The demo keeps the password the README gives: no forced change at first sign-in.
  resetp: true,
};

// Two groups of categories; group "99" is the one product saves name.
const groups = [
  {
    store: DEMO_STORE,
    id: '99',
    name: 'ອາຫານ',
    categories: [
      { id: 'C01', name: 'ອາຫານຈານດຽວ', color: 'FF7043' },
      { id: 'C02', name: 'ເຂົ້າຫນົມ', color: 'AB47BC' },
      { id: 'C03', name: 'ຍຳ ແລະ ສະຫຼັດ', color: '66BB6A' },
    ],
  },
  {
    store: DEMO_STORE,
    id: '98',
    name: 'ເຄື່ອງດື່ມ',
    categories: [
      { id: 'C04', name: 'ເຄື່ອງດື່ມເຢັນ', color: '29B6F6' },
      { id: 'C05', name: 'ກາເຟ ແລະ ຊາ', color: '8D6E63' },
    ],
  },
];

const productNames = [
  ['C01', 'ເຂົ້າຜັດໄກ່', 35000], ['C01', 'ເຂົ້າຜັດກຸ້ງ', 40000], ['C01', 'ເຝີ ງົວ', 35000],
  ['C01', 'ເຝີ ໄກ່', 30000], ['C01', 'ເຂົ້າປຽກເສັ້ນ', 25000], ['C01', 'ລາບ ໄກ່', 45000],
  ['C01', 'ຂົ້ວໝີ່', 30000], ['C01', 'ເຂົ້າມັນໄກ່', 30000], ['C01', 'ເຂົ້າໜຽວ', 5000],
  ['C01', 'ປີ້ງໄກ່', 50000], ['C01', 'ປີ້ງປາ', 60000], ['C01', 'ໄສ້ອົ່ວ', 40000],
  ['C02', 'ເຂົ້າໜົມກ້ວຍ', 10000], ['C02', 'ລອດຊ່ອງ', 15000], ['C02', 'ນ້ຳວ່ານ', 12000],
  ['C02', 'ເຂົ້າໜົມຄົກ', 15000], ['C02', 'ກ້ວຍບວດຊີ', 12000], ['C02', 'ສັງຂະຫຍາ', 15000],
  ['C03', 'ຕຳໝາກຮຸ່ງ', 25000], ['C03', 'ຕຳເຂົ້າປຸ້ນ', 30000], ['C03', 'ຍຳວຸ້ນເສັ້ນ', 35000],
  ['C03', 'ສະຫຼັດຫຼວງພະບາງ', 35000], ['C03', 'ຕຳແຕງ', 25000], ['C03', 'ຍຳໄຂ່ດາວ', 30000],
  ['C04', 'ນ້ຳດື່ມ', 5000], ['C04', 'ເບຍລາວ', 15000], ['C04', 'ໂຄລາ', 10000],
  ['C04', 'ນ້ຳໝາກພ້າວ', 20000], ['C04', 'ນ້ຳສົ້ມຄັ້ນ', 20000], ['C04', 'ນ້ຳແຕງໂມປັ່ນ', 20000],
  ['C04', 'ໂຊດາ', 8000], ['C04', 'ນ້ຳໝາກນາວ', 15000],
  ['C05', 'ກາເຟລາວ', 15000], ['C05', 'ກາເຟເຢັນ', 20000], ['C05', 'ຊາຂຽວ', 15000],
  ['C05', 'ຊາໄທ', 18000], ['C05', 'ໂອວັນຕິນ', 15000], ['C05', 'ກາເຟນົມສົດ', 22000],
  ['C05', 'ຊານົມໄຂ່ມຸກ', 25000], ['C05', 'ໂກໂກ້ເຢັນ', 20000],
];

const palette = ['E53935', 'D81B60', '8E24AA', '3949AB', '1E88E5', '00897B', '43A047', 'FDD835', 'FB8C00', '6D4C41'];

function makeProducts() {
  return productNames.map(([category, name, price], i) => {
    const n = String(i + 1).padStart(3, '0');
    const sku = `P${n}`;
    return {
      _id: `prod-${n}`,
      sku,
      subunit: 'ຈານ',
      category,
      currency: 'LAK',
      description: '',
      desslip: name,
      images: [{ _id: `img-${n}`, url: `uploads/products/${sku}.png` }],
      name,
      prices: [{ unitid: sku, unitq: 1, unit: 'ຈານ', price }],
      salePrice: price,
      coste: Math.round(price * 0.6),
      printer: category === 'C04' || category === 'C05' ? 'Bar' : 'Kitchen',
    };
  });
}

function makeTables() {
  const tables = [];
  for (let i = 1; i <= 8; i += 1) {
    tables.push({ _id: `table-${i}`, id: String(i), name: `ໂຕະ ${i}`, status: '1', list: 0, total: 0, peple: 0, store: DEMO_STORE });
  }
  return tables;
}

const customers = [
  { _id: 'cust-1', id: 'CU0001', name: 'ທ້າວ ສົມພອນ', phone: '02055500001', address: 'ວຽງຈັນ' },
  { _id: 'cust-2', id: 'CU0002', name: 'ນາງ ແສງຈັນ', phone: '02055500002', address: 'ຫຼວງພະບາງ' },
  { _id: 'cust-3', id: 'CU0003', name: 'ທ້າວ ບຸນມີ', phone: '02055500003', address: 'ປາກເຊ' },
];

function makeSales(products) {
  const sales = [];
  const now = Date.now();
  for (let s = 0; s < 4; s += 1) {
    const date = new Date(now - (s + 1) * 86400000);
    const lines = [products[s], products[s + 25]].map((p, k) => ({
      uid: `line-${s}-${k}`, id: p.sku, name: p.name, unit: p.subunit, qty: k + 1,
      coste: p.coste, sale: p.salePrice, total: p.salePrice * (k + 1), printname: p.printer, remark: '', status: '1',
    }));
    const total = lines.reduce((a, l) => a + l.total, 0);
    sales.push({
      _id: `sale-${s + 1}`, id: `sale-${s + 1}`, store: DEMO_STORE, table: String(s + 1),
      docno: `RUK-${date.toISOString().slice(0, 10)}-000${s + 1}`, docdate: date.toISOString(),
      custcode: '', custname: 'ລູກຄ້າທົ່ວໄປ', amount: total, distext: '0', disamount: 0, total,
      remark: '', cashtype: '01', pay: total, change: 0, productorders: lines,
    });
  }
  return sales.concat(makeMonthOfSales(products));
}

// A month of trade before today, so the reports' charts have something to show: two to
// seven bills a day between 09:00 and 21:00, each of one to three products. The numbers come
// from a fixed sequence, so every seeding gives the same month.
function makeMonthOfSales(products) {
  const sales = [];
  const today = new Date();
  let seed = 20240601;
  const next = (n) => {
    seed = (seed * 1103515245 + 12345) % 2147483648;
    return seed % n;
  };
  const two = (n) => String(n).padStart(2, '0');
  for (let back = 1; back <= 30; back += 1) {
    const day = new Date(today.getFullYear(), today.getMonth(), today.getDate() - back);
    const ymd = `${day.getFullYear()}-${two(day.getMonth() + 1)}-${two(day.getDate())}`;
    const bills = 2 + next(6);
    for (let b = 0; b < bills; b += 1) {
      const at = new Date(day.getFullYear(), day.getMonth(), day.getDate(), 9 + next(13), next(60));
      const count = 1 + next(3);
      const lines = [];
      for (let k = 0; k < count; k += 1) {
        const p = products[next(products.length)];
        const qty = 1 + next(3);
        lines.push({
          uid: `line-m${back}-${b}-${k}`, id: p.sku, name: p.name, unit: p.subunit, qty,
          coste: p.coste, sale: p.salePrice, total: p.salePrice * qty, printname: p.printer, remark: '', status: '1',
        });
      }
      const total = lines.reduce((a, l) => a + l.total, 0);
      const id = `sale-m${back}-${b + 1}`;
      sales.push({
        _id: id, id, store: DEMO_STORE, table: String(1 + next(8)),
        docno: `RUK-${ymd}-${String(1001 + b)}`, docdate: at.toISOString(),
        custcode: '', custname: 'ລູກຄ້າທົ່ວໄປ', amount: total, distext: '0', disamount: 0, total,
        remark: '', cashtype: '01', pay: total, change: 0, productorders: lines,
      });
    }
  }
  return sales;
}

function seedState() {
  const products = makeProducts();
  return {
    users: [demoUser],
    tokens: {},
    groups,
    products,
    tables: makeTables(),
    orders: [],
    sales: makeSales(products),
    customers,
    laoqrConfig: { [DEMO_STORE]: { userid: DEMO_STORE, mcid: 'mch5d2e7d1f6b88', mcc: '5812', complete: 'true' } },
    laoqrRecords: makeLaoQrRecords(),
    groupchats: [],
    docCounters: {},
    mailCounts: {},
    version: {
      android: { latest_version: '0.1.0', min_supported_version: '0.1.0', store_url: 'https://example.invalid/rukvad' },
      ios: { store_url: 'https://example.invalid/rukvad' },
      release_notes: 'ລຸ້ນທຳອິດ',
    },
  };
}

// Two codes of the demo shop paid by customers earlier today, so the Lao QR page has a list.
function makeLaoQrRecords() {
  const now = Date.now();
  const day = new Date(now);
  const two = (n) => String(n).padStart(2, '0');
  const ymd = `${day.getFullYear()}-${two(day.getMonth() + 1)}-${two(day.getDate())}`;
  return [
    { amount: '85000', minutes: 50, n: 1, table: '2' },
    { amount: '120000', minutes: 20, n: 2, table: '6' },
  ].map((r) => {
    // Never before midnight: the records belong to today.
    const paid = new Date(Math.max(now - r.minutes * 60000, new Date(day.getFullYear(), day.getMonth(), day.getDate()).getTime()));
    return {
      id: `seed-laoqr-${r.n}`, datecreate: paid.toISOString(), datecallback: paid.toISOString(), ticket: r.table,
      mcid: 'mch5d2e7d1f6b88', docno: `RUK-${ymd}-900${r.n}`, customer: 'demo', amount: r.amount, compelete: true, store: DEMO_STORE,
    };
  });
}

module.exports = { seedState, palette, DEMO_STORE, demoUser };
