'use strict';
// Rukvad back-end simulator: the REST endpoints and Socket.IO events the terminal relies on,
// over a seeded demo shop, for tests and demos on loopback. Not a production server.
//
//   node server.js --port PORT --data DIR [--host 127.0.0.1] [--api-key KEY] [--log-secrets]

const http = require('node:http');
const fs = require('node:fs');
const path = require('node:path');
const crypto = require('node:crypto');
const { Server } = require('socket.io');
const { seedState, palette, DEMO_STORE } = require('./seed');
const { makePng } = require('./png');
const { laoQrPayload } = require('./emv');

// The demo deployment's key: 171 Base64 characters, "=", 8 digits, like a real one.
const DEMO_API_KEY = `${'UnVrdmFkRGVtb1NpbXVsYXRvcktleQ'.repeat(6).slice(0, 171)}=20260101`;
const BASE = '/apipos';

function parseArgs(argv) {
  const out = { port: 0, data: path.join(process.cwd(), 'sim-data'), host: '127.0.0.1', apiKey: process.env.SIM_API_KEY || DEMO_API_KEY, logSecrets: false, laoqrConfirmAfter: Number(process.env.SIM_LAOQR_CONFIRM_AFTER || 0), tableCallAfter: 0 };
  for (let i = 2; i < argv.length; i += 1) {
    const next = () => argv[++i];
    switch (argv[i]) {
      case '--port': out.port = Number(next()); break;
      case '--data': out.data = path.resolve(next()); break;
      case '--host': out.host = next(); break;
      case '--api-key': out.apiKey = next(); break;
      case '--log-secrets': out.logSecrets = true; break;
      case '--laoqr-confirm-after': out.laoqrConfirmAfter = Number(next()); break;
      case '--table-call-after': out.tableCallAfter = Number(next()); break;
      default: console.error(`unknown option ${argv[i]}`); process.exit(2);
    }
  }
  return out;
}

const opts = parseArgs(process.argv);
fs.mkdirSync(opts.data, { recursive: true });
fs.mkdirSync(path.join(opts.data, 'uploads', 'profile'), { recursive: true });
fs.mkdirSync(path.join(opts.data, 'uploads', 'products'), { recursive: true });
fs.mkdirSync(path.join(opts.data, 'uploads', 'chat'), { recursive: true });
const statePath = path.join(opts.data, 'state.json');
const requestLog = path.join(opts.data, 'requests.jsonl');
const outbox = path.join(opts.data, 'outbox.jsonl');

// ---- state -------------------------------------------------------------------------------

function hashPassword(password, salt = crypto.randomBytes(8).toString('hex')) {
  return `${salt}:${crypto.scryptSync(String(password), salt, 32).toString('hex')}`;
}

function passwordMatches(user, password) {
  const [salt] = user.passwordHash.split(':');
  const expected = Buffer.from(user.passwordHash);
  const actual = Buffer.from(hashPassword(password, salt));
  return expected.length === actual.length && crypto.timingSafeEqual(expected, actual);
}

function loadState() {
  if (fs.existsSync(statePath)) return JSON.parse(fs.readFileSync(statePath, 'utf8'));
  const s = seedState();
  s.users = s.users.map(({ password, ...u }) => ({ ...u, passwordHash: hashPassword(password) }));
  return s;
}

const state = loadState();
// Settled sales by store and document number ("store|docsale"): the answer given, so a
// repeated post gets it again instead of a second sale. Older data folders lack it.
state.saleAnswers = state.saleAnswers || {};

function save() {
  const tmp = `${statePath}.tmp`;
  fs.writeFileSync(tmp, JSON.stringify(state, null, 1));
  fs.renameSync(tmp, statePath);
}
save();

function publicUser(u) {
  const { passwordHash, ...rest } = u;
  return rest;
}

const today = () => {
  const d = new Date();
  const p = (n) => String(n).padStart(2, '0');
  return `${d.getFullYear()}-${p(d.getMonth() + 1)}-${p(d.getDate())}`;
};

function nextDocNo(store) {
  const day = today();
  const key = `${store}|${day}`;
  state.docCounters[key] = (state.docCounters[key] || 0) + 1;
  return `RUK-${day}-${String(state.docCounters[key]).padStart(4, '0')}`;
}

// ---- faults --------------------------------------------------------------------------------

// path -> [{ remaining, mode, status, body, ms, method }]
const faults = new Map();

function takeFault(method, pathname) {
  for (const [p, list] of faults) {
    const hit = p.endsWith('*') ? pathname.startsWith(p.slice(0, -1)) : pathname === p;
    if (!hit) continue;
    const f = list.find((x) => !x.method || x.method === method);
    if (!f) continue;
    f.remaining -= 1;
    if (f.remaining <= 0) list.splice(list.indexOf(f), 1);
    if (list.length === 0) faults.delete(p);
    return f;
  }
  return null;
}

// ---- request helpers -----------------------------------------------------------------------

function safeEqual(a, b) {
  const x = Buffer.from(String(a));
  const y = Buffer.from(String(b));
  return x.length === y.length && crypto.timingSafeEqual(x, y);
}

// A name or file name of a form part as browsers write it (RFC 7578): UTF-8 inside quotes,
// with '"', '\\', CR and LF percent-encoded; nothing else is decoded.
function formValue(text) {
  if (text === undefined) return undefined;
  return text.replace(/%(22|5C|0D|0A)/gi, (_, hex) => String.fromCharCode(parseInt(hex, 16)));
}

// A file name made from what a request sent (a product code, a form field, a picked file's
// extension) holds only letters, digits, '-' and '_' (and '.' before an extension): no path
// separator, no '..', nothing outside the data folder.
function safePart(text, fallback) {
  const cleaned = String(text ?? '').normalize('NFC').replace(/[^\p{L}\p{M}\p{N}_-]+/gu, '_').replace(/^_+|_+$/g, '').slice(0, 64);
  return cleaned || fallback;
}
function safeExtension(fileName, fallback) {
  const ext = path.extname(String(fileName ?? '').replace(/[\\/]/g, '_')).slice(1).toLowerCase();
  return /^[a-z0-9]{1,8}$/.test(ext) ? ext : fallback;
}
// Where an upload is written: inside the folder, whatever the name.
function uploadPath(folder, name) {
  const dir = path.resolve(opts.data, 'uploads', folder);
  const file = path.resolve(dir, name);
  if (path.dirname(file) !== dir) throw new Error(`upload name ${name} leaves its folder`);
  return file;
}

function parseMultipart(buf, contentType) {
  const m = /boundary=(?:"([^"]+)"|([^;]+))/i.exec(contentType || '');
  if (!m) return null;
  const boundary = Buffer.from(`--${m[1] || m[2]}`);
  const parts = [];
  let pos = buf.indexOf(boundary);
  while (pos >= 0) {
    const start = pos + boundary.length;
    if (buf.slice(start, start + 2).toString() === '--') break;
    const headerEnd = buf.indexOf('\r\n\r\n', start);
    if (headerEnd < 0) break;
    const next = buf.indexOf(boundary, headerEnd + 4);
    if (next < 0) break;
    const headers = buf.slice(start + 2, headerEnd).toString('utf8');
    const data = buf.slice(headerEnd + 4, next - 2);
    const name = formValue(/(?:^|;)\s*name="([^"]*)"/i.exec(headers)?.[1]) ?? '';
    const filename = formValue(/;\s*filename="([^"]*)"/i.exec(headers)?.[1]);
    const type = /content-type:\s*([^\r\n]+)/i.exec(headers)?.[1];
    parts.push(filename === undefined ? { name, value: data.toString('utf8') } : { name, filename, contentType: type, data });
    pos = next;
  }
  return parts;
}

// ---- request log and redaction ---------------------------------------------------------------

// Secrets never reach requests.jsonl (unless --log-secrets): the value of a field is written
// as "redacted" when its name, compared in lower case,
//  - contains "pass" (password, newpassword, passcode), "token", "secret", "otp" or "verif"
//    (verification codes), or ends in "code" after one of reset, verify, confirm, auth,
//    login, mail, sms (resetcode, verifycode, ...);
//  - is exactly "code" in a request to the account endpoints (/api/users...), where a code
//    is a sign-in or reset code; elsewhere "code" names a product, customer or currency;
//  - is "message" in POST /api/users/send-email: that mail carries the sign-in or reset code.
// Other fields with "code" in their names (custcode, sku, qrcode, mcc, country_code, ...)
// are kept: tests and people read them. Applies at any depth of JSON bodies (also inside
// multipart fields holding JSON), query parameters, multipart fields and socket payloads.
const SECRET_NAME = /pass|token|secret|otp|verif|(reset|verify|confirm|auth|login|mail|sms)_?code$/;
const REDACTED = 'redacted';

function secretField(name, where) {
  const n = String(name).toLowerCase();
  if (SECRET_NAME.test(n)) return true;
  if (n === 'code' && where.path.startsWith(`${BASE}/api/users`)) return true;
  return n === 'message' && where.depth === 0 && where.method === 'POST' && where.path === `${BASE}/api/users/send-email`;
}

// A copy of value with secret fields redacted; `changed.any` tells whether anything was.
function redact(value, where, changed, depth = 0) {
  if (Array.isArray(value)) return value.map((v) => redact(v, where, changed, depth + 1));
  if (!value || typeof value !== 'object') return value;
  const out = {};
  for (const [k, v] of Object.entries(value)) {
    if (v !== null && v !== undefined && v !== '' && secretField(k, { ...where, depth })) {
      out[k] = REDACTED;
      changed.any = true;
    } else {
      out[k] = redact(v, where, changed, depth + 1);
    }
  }
  return out;
}

// The same for text that is not JSON (a malformed body): "name": "value" and "name": 123.
function redactText(text, where) {
  return text.replace(/("((?:[^"\\]|\\.)*)"\s*:\s*)("(?:[^"\\]|\\.)*(?:"|$)|-?\d[\d.eE+-]*)/g,
    (all, head, name, v) => (v !== '""' && secretField(name, { ...where, depth: 0 }) ? `${head}"${REDACTED}"` : all));
}

// A text field that may hold JSON (a multipart field): redacted inside when it does.
function redactJsonText(text, where) {
  try {
    const parsed = JSON.parse(text);
    if (!parsed || typeof parsed !== 'object') return text;
    const changed = { any: false };
    const out = redact(parsed, where, changed, 1);
    return changed.any ? JSON.stringify(out) : text;
  } catch { return text; }
}

function redactEntry(entry) {
  if (opts.logSecrets) return entry;
  const where = { method: entry.method, path: entry.path };
  const changed = { any: false };
  const out = { ...entry, query: redact(entry.query, where, changed) };
  if (entry.body !== null && entry.body !== undefined) out.body = redact(entry.body, where, changed);
  if (typeof entry.bodyRaw === 'string' && entry.bodyRaw !== '') {
    // Rewritten only when something was redacted, so key order and spacing stay as sent.
    out.bodyRaw = entry.body !== null && entry.body !== undefined ? (changed.any ? JSON.stringify(out.body) : entry.bodyRaw) : redactText(entry.bodyRaw, where);
  }
  if (Array.isArray(entry.parts)) {
    out.parts = entry.parts.map((p) => {
      if (p.value === undefined) return p;
      if (p.value !== '' && secretField(p.name, { ...where, depth: 0 })) return { ...p, value: REDACTED };
      return { ...p, value: redactJsonText(p.value, where) };
    });
  }
  return out;
}

function logRequest(entry) {
  let shown = entry;
  if (entry.kind === 'socket') {
    if (!opts.logSecrets) shown = redact(entry, { method: 'SOCKET', path: '' }, { any: false });
  } else {
    shown = redactEntry(entry);
  }
  fs.appendFileSync(requestLog, `${JSON.stringify(shown)}\n`);
}

function send(res, status, body) {
  const text = typeof body === 'string' ? body : JSON.stringify(body);
  res.writeHead(status, { 'Content-Type': typeof body === 'string' ? 'text/plain; charset=utf-8' : 'application/json; charset=utf-8' });
  res.end(text);
}

// ---- routes --------------------------------------------------------------------------------

const routes = [];
function route(method, pattern, handler) {
  const keys = [];
  const re = new RegExp(`^${pattern.replace(/:([a-zA-Z]+)/g, (_, k) => { keys.push(k); return '([^/]+)'; })}/?$`);
  routes.push({ method, re, keys, handler });
}

const storeOf = (s) => String(s ?? '');
const findProduct = (store, sku) => state.products.find((p) => p.sku === sku && (p.store ?? state.users[0].id) === store);

function freeCode(prefix, taken) {
  let n = taken.length + 1;
  for (;;) {
    const code = `${prefix}${String(n).padStart(3, '0')}`;
    if (!taken.includes(code)) return code;
    n += 1;
  }
}

function checkCode(body, list, prefix, key) {
  const store = storeOf(body.store);
  const code = String(body.sku ?? '').trim();
  const taken = list.filter((x) => (x.store ?? state.users[0].id) === store).map((x) => x[key]);
  if (code === '') return [200, { status: 'maxsuccess', id: freeCode(prefix, taken) }];
  if (taken.includes(code)) return [200, { status: 'duplicated', id: freeCode(prefix, taken) }];
  return [200, { status: 'success', id: code }];
}

// Catalogue
route('GET', '/api/rukproduct/:store', ({ params, query }) => {
  let items = state.products.filter((p) => (p.store ?? state.users[0].id) === params.store);
  if (query.get('category')) items = items.filter((p) => p.category === query.get('category'));
  if (query.get('search')) items = items.filter((p) => p.name.includes(query.get('search')) || p.sku.includes(query.get('search')));
  // Every product in one page: the terminal asks for page 1 only and keeps what it gets.
  return [200, { items, total: items.length }];
});
route('GET', '/api/rukgroup/:store', ({ params }) => [200, { items: state.groups.filter((g) => g.store === params.store) }]);
route('POST', '/api/rukgroup/:action', ({ params, body }) => {
  const group = body.productsgroup?.[0];
  if (!group || typeof group !== 'object') return [400, { status: 'error', message: 'productsgroup missing' }];
  const existing = state.groups.find((g) => g.id === String(group.id) && g.store === group.store);
  const sent = Array.isArray(group.categories) ? group.categories : [];
  if (params.action === 'add') {
    if (!existing) {
      const saved = { store: group.store, id: String(group.id), name: group.name ?? '', categories: sent };
      state.groups.push(saved);
      save();
      return [200, { status: 'success', data: saved }];
    }
    // The group itself is taken; what the terminal can add to it is categories.
    if (sent.length === 0) return [409, { status: 'error', message: 'Conflict' }];
    // A new category in a known group: the server numbers it, whatever id the terminal sent.
    const ids = new Set(state.groups.flatMap((g) => g.categories.map((c) => c.id)));
    const added = sent.map((c) => {
      let n = ids.size + 1;
      while (ids.has(`C${String(n).padStart(2, '0')}`)) n += 1;
      const id = `C${String(n).padStart(2, '0')}`;
      ids.add(id);
      return { id, name: String(c.name ?? ''), color: String(c.color ?? 'FFFFFF') };
    });
    existing.categories.push(...added);
    save();
    return [200, { status: 'successcate', data: added }];
  }
  if (params.action !== 'edit') return [404, { status: 'error', message: 'Unknown action' }];
  // An edit changes the categories it names and nothing else; one the group does not have
  // yet is added to it ("successcate"), one no group has and no group to put it in is refused.
  let changed = 0;
  let added = 0;
  for (const c of sent) {
    let found = false;
    for (const g of state.groups.filter((x) => x.store === group.store)) {
      const target = g.categories.find((x) => x.id === String(c.id));
      if (!target) continue;
      target.name = String(c.name ?? target.name);
      target.color = String(c.color ?? target.color);
      found = true;
      changed += 1;
    }
    if (!found && existing) {
      existing.categories.push({ id: String(c.id), name: String(c.name ?? ''), color: String(c.color ?? 'FFFFFF') });
      added += 1;
    }
  }
  if (changed === 0 && added === 0) return [404, { status: 'error', message: 'Unknown category' }];
  save();
  if (added > 0) return [200, { status: 'successcate', data: existing.categories }];
  return [200, { status: 'success', data: existing ?? group }];
});

route('DELETE', '/api/rukgroup/:store/:id/:name', ({ params }) => {
  let deleted = 0;
  for (const g of state.groups.filter((x) => x.store === params.store)) {
    const before = g.categories.length;
    g.categories = g.categories.filter((c) => c.id !== params.name);
    deleted += before - g.categories.length;
  }
  save();
  return [200, { status: 'success', deleted }];
});
route('POST', '/api/rukproduct/checksku', ({ body }) => checkCode(body, state.products, 'P', 'sku'));
route('POST', '/api/rukproduct/checkunitid', ({ body }) => {
  const product = findProduct(storeOf(body.store), String(body.sku ?? ''));
  const count = product ? product.prices.length : 0;
  return [200, { status: 'success', unitid: `-${String(count + 1).padStart(2, '0')}` }];
});
route('DELETE', '/api/rukproduct/deletesku', ({ body }) => {
  const before = state.products.length;
  state.products = state.products.filter((p) => p._id !== String(body.sku));
  save();
  return [200, { acknowledged: true, deletedCount: before - state.products.length }];
});
// What the product save accepts: pictures of a known image format up to 5 MB each.
const MAX_PICTURE_BYTES = 5 * 1024 * 1024;
function pictureKind(data) {
  const b = data.subarray(0, 12);
  if (b.length >= 8 && b.subarray(0, 8).equals(Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]))) return 'png';
  if (b.length >= 3 && b[0] === 0xff && b[1] === 0xd8 && b[2] === 0xff) return 'jpg';
  if (b.length >= 6 && /^GIF8[79]a$/.test(b.subarray(0, 6).toString('latin1'))) return 'gif';
  if (b.length >= 12 && b.subarray(0, 4).toString('latin1') === 'RIFF' && b.subarray(8, 12).toString('latin1') === 'WEBP') return 'webp';
  if (b.length >= 2 && b.subarray(0, 2).toString('latin1') === 'BM') return 'bmp';
  return null;
}

route('POST', '/api/rukproduct/upload', ({ parts }) => {
  if (!parts) return [400, { status: 'error', message: 'multipart form expected' }];
  const field = (n) => parts.find((p) => p.name === n && p.value !== undefined)?.value ?? '';
  let product;
  try { product = JSON.parse(field('product') || '{}'); } catch { return [400, { status: 'error', message: 'product is not JSON' }]; }
  if (!product || typeof product !== 'object' || Array.isArray(product)) return [400, { status: 'error', message: 'product is not an object' }];
  const action = field('action');
  if (action !== 'add' && action !== 'edit') return [400, { status: 'error', message: 'Unknown action' }];
  const code = field('productId');
  const store = storeOf(product.store);
  if (String(product.name ?? '').trim() === '') return [400, { status: 'error', message: 'Product name is required' }];
  const prices = Array.isArray(product.prices) ? product.prices : [];
  for (const u of prices) {
    for (const k of ['unitq', 'price']) {
      const v = Number(u?.[k]);
      if (!Number.isFinite(v) || v < 0) return [400, { status: 'error', message: `Unit ${u?.unitid ?? ''}: ${k} must be a number of 0 or more` }];
    }
  }
  // Unit ids are scanned codes: unique within the product and across the store's products.
  const unitIds = prices.map((u) => String(u?.unitid ?? ''));
  const repeated = unitIds.find((id, i) => id !== '' && unitIds.indexOf(id) !== i);
  if (repeated) return [409, { status: 'error', message: `Duplicate unit id ${repeated}` }];
  const inStore = (p) => (p.store ?? state.users[0].id) === store;
  // An edit names its product by the record id; a code alone is enough for an add.
  const existing = action === 'edit' && product._id
    ? state.products.find((p) => p._id === String(product._id) && inStore(p))
    : state.products.find((p) => p.sku === code && inStore(p));
  if (action === 'add' && (code === '' || existing)) return [409, { status: 'error', message: `Duplicate product code ${code}` }];
  if (action === 'edit' && !existing) return [404, { status: 'error', message: 'Unknown product' }];
  for (const other of state.products) {
    if (other === existing || !inStore(other)) continue;
    const clash = (other.prices ?? []).find((u) => unitIds.includes(String(u.unitid)));
    if (clash) return [409, { status: 'error', message: `Duplicate unit id ${clash.unitid}` }];
  }
  // Every picture is checked before any is kept: a refused save leaves nothing behind.
  const files = parts.filter((p) => p.data && p.name === 'images');
  for (const f of files) {
    if (f.data.length > MAX_PICTURE_BYTES) return [413, { status: 'error', message: `Picture ${f.filename} is larger than 5 MB` }];
    if (!pictureKind(f.data)) return [415, { status: 'error', message: `File ${f.filename} is not a picture` }];
  }
  const images = files.map((f, i) => {
    const name = `${safePart(code, 'product')}-${Date.now()}-${i}.${pictureKind(f.data)}`;
    fs.writeFileSync(uploadPath('products', name), f.data);
    return { _id: crypto.randomUUID(), url: `uploads/products/${name}` };
  });
  if (action === 'add') {
    const saved = { ...product, _id: crypto.randomUUID(), sku: code || product.sku, store, images };
    state.products.push(saved);
    save();
    return [200, { status: 'success', data: [saved] }];
  }
  const removed = field('imageremove') === 'not' ? [] : field('imageremove').split(',');
  const kept = existing.images.filter((im) => !removed.includes(im._id));
  // The terminal sends its pictures in its order, the kept server pictures among them.
  const order = (Array.isArray(product.images) ? product.images : []).map((im) => String(im.id ?? im._id ?? ''));
  kept.sort((a, b) => {
    const ia = order.indexOf(a._id);
    const ib = order.indexOf(b._id);
    return (ia < 0 ? 1e9 : ia) - (ib < 0 ? 1e9 : ib);
  });
  const { _id: _ignored, ...fields } = product;
  Object.assign(existing, { ...fields, _id: existing._id, sku: existing.sku, images: [...kept, ...images] });
  save();
  return [200, { status: 'success', data: existing.images }];
});

// Tables
const tablesOf = (store) => state.tables.filter((t) => t.store === store);
route('GET', '/api/ruktable/:store', ({ params }) => [200, { data: tablesOf(params.store) }]);
route('POST', '/api/ruktable/add', ({ body }) => {
  const t = body.table?.[0];
  if (!t || typeof t !== 'object') return [400, { status: 'error', message: 'table missing' }];
  const store = storeOf(t.store);
  if (tablesOf(store).some((x) => x.id === String(t.id))) return [409, { status: 'error', message: 'Conflict' }];
  const saved = { ...t, _id: crypto.randomUUID(), id: String(t.id), store };
  delete saved.ids;
  state.tables.push(saved);
  save();
  return [200, [saved]];
});
route('POST', '/api/ruktable/open-table', ({ body, host }) => {
  const t = state.tables.find((x) => x._id === String(body.table) && x.store === storeOf(body.store));
  if (!t) return [400, { status: false, message: 'Unknown table' }];
  return [200, { status: true, url: `http://${host}/order/${encodeURIComponent(t.store)}/${encodeURIComponent(t._id)}` }];
});
route('DELETE', '/api/ruktable/:id', ({ params }) => {
  const t = state.tables.find((x) => x._id === params.id);
  if (!t) return [404, { status: 'error', message: 'Not found' }];
  state.tables = state.tables.filter((x) => x !== t);
  save();
  return [200, { data: t }];
});

// Open orders
const openOrder = (table, store) => state.orders.find((o) => o.table === table && o.store === store);
function setTableStatus(store, table, status, doc) {
  const t = state.tables.find((x) => x.store === store && x.id === table);
  if (!t) return;
  t.status = status;
  t.list = doc ? (doc.productorders || []).length : 0;
  t.total = doc ? Number(doc.total) || 0 : 0;
}
route('GET', '/api/rukorder/:table/:store', ({ params }) => [200, { data: openOrder(params.table, params.store) ?? null }]);
// Adds posted lines to a table's stored lines. A line is keyed by its "uid" (the line id): a
// line whose uid is already stored in that order replaces it in place (the till resending a
// save whose answer was lost, or a changed quantity), so it is stored once; a line without a
// uid is always new and gets a fresh id.
function addLines(storedLines, posted) {
  const lines = [...storedLines];
  let replaced = 0;
  for (const l of posted) {
    // A stored line has no status: the till takes a line with one for a line not yet saved.
    const line = { ...l, status: '' };
    const uid = String(l.uid ?? '');
    const at = uid ? lines.findIndex((x) => x._id === uid || x.uid === uid) : -1;
    if (at >= 0) {
      const id = lines[at]._id;
      lines[at] = { _id: id, ...line };
      lines[at]._id = id;
      replaced += 1;
    } else {
      lines.push({ _id: uid || crypto.randomUUID(), ...line });
    }
  }
  return { lines, replaced };
}
route('POST', '/api/rukorder', ({ body }) => {
  if (!Array.isArray(body.orders)) return [400, { success: false, message: 'orders missing' }];
  let replaced = 0;
  for (const doc of body.orders) {
    const store = storeOf(doc.store);
    const table = String(doc.table ?? '');
    const existing = openOrder(table, store);
    const added = addLines(existing ? existing.productorders || [] : [], doc.productorders || []);
    replaced += added.replaced;
    if (existing) {
      Object.assign(existing, { ...doc, _id: existing._id, store, table, docno: doc.docno || existing.docno, productorders: added.lines });
    } else {
      state.orders.push({ ...doc, _id: crypto.randomUUID(), store, table, docno: doc.docno || nextDocNo(store), productorders: added.lines });
    }
    setTableStatus(store, table, '2', openOrder(table, store));
  }
  save();
  return [200, { success: true }, replaced ? { linesReplaced: replaced } : undefined];
});
route('POST', '/api/rukorder/updateremorders', ({ body }) => {
  const v = body.values || {};
  const doc = state.orders.find((o) => o._id === String(v.uid) && o.store === storeOf(v.store));
  if (!doc) return [200, { success: false, message: 'Not found' }];
  const line = (doc.productorders || []).find((l) => l._id === String(v.pid) || l.uid === String(v.pid));
  if (line && v.action === 'delete') doc.productorders = doc.productorders.filter((l) => l !== line);
  else if (line) Object.assign(line, { qty: v.qty, total: v.saletotal });
  doc.total = v.total;
  save();
  return [200, { success: true }];
});
route('PUT', '/api/rukorder/checkbill/:table/:store', ({ params }) => {
  const doc = openOrder(params.table, params.store);
  if (!doc) return [404, { success: false, message: 'Not found' }];
  doc.status = 'checkbill';
  setTableStatus(params.store, params.table, '3', doc);
  save();
  return [200, { success: true }];
});
route('PUT', '/api/rukorder/movetable/:target/:current/:store', ({ params }) => {
  const doc = openOrder(params.current, params.store);
  const target = state.tables.find((t) => t.store === params.store && t.id === params.target);
  if (!doc || !target || openOrder(params.target, params.store)) return [404, { success: false, message: 'Not found' }];
  doc.table = params.target;
  setTableStatus(params.store, params.current, '1', null);
  setTableStatus(params.store, params.target, '2', doc);
  save();
  return [200, { success: true }];
});
route('DELETE', '/api/rukorder/doc/iddoc/:table/:store', ({ params }) => {
  const doc = openOrder(params.table, params.store);
  if (!doc) return [404, { success: false, message: 'Not found' }];
  state.orders = state.orders.filter((o) => o !== doc);
  setTableStatus(params.store, params.table, '1', null);
  save();
  return [200, { success: true }];
});

// Sales
// A settlement is idempotent on its document number: a post whose first document carries a
// store and "docsale" already settled (the till retrying after a lost answer) gets the first
// answer again, and nothing is recorded or changed. Without "docsale" every post is new.
const saleKey = (doc) => {
  const docsale = String(doc?.docsale ?? '');
  return docsale ? `${storeOf(doc.store)}|${docsale}` : null;
};
route('POST', '/api/ruksale', ({ body }) => {
  if (!Array.isArray(body.orders) || body.orders.length === 0) return [400, { success: false, message: 'orders missing' }];
  const first = saleKey(body.orders[0]);
  const known = first && state.saleAnswers[first];
  if (known) return [known.status, known.answer, { repeated: { docsale: String(body.orders[0].docsale), first: known.time } }];
  const ids = [];
  const keys = [];
  for (const doc of body.orders) {
    const key = saleKey(doc);
    if (key && state.saleAnswers[key]) {
      // A document settled by an earlier post is not recorded twice.
      ids.push(state.saleAnswers[key].answer.id);
      continue;
    }
    const store = storeOf(doc.store);
    const id = crypto.randomUUID();
    state.sales.push({ ...doc, _id: id, id, store, docdate: doc.docdate || new Date().toISOString() });
    const table = String(doc.table ?? '');
    state.orders = state.orders.filter((o) => !(o.table === table && o.store === store));
    setTableStatus(store, table, '1', null);
    ids.push(id);
    if (key) keys.push(key);
  }
  const answer = { success: true, id: ids[0] };
  const time = new Date().toISOString();
  for (const key of keys) state.saleAnswers[key] = { status: 200, answer, time };
  save();
  return [200, answer];
});
const receiptOf = (s) => ({
  _id: s._id, docno: s.docno, docdate: s.docdate, table: s.table, custname: s.custname ?? '', total: Number(s.total) || 0,
  pay: Number(s.pay) || 0, change: Number(s.change) || 0, cashtype: s.cashtype ?? '01', remark: s.remark ?? '',
  products: (s.productorders || []).map((l) => ({ id: l.id, name: l.name, qty: l.qty, unit: l.unit, price: l.sale, total: l.total, remark: l.remark ?? '' })),
});
route('POST', '/api/ruksale/reprint', ({ body }) => {
  const v = body.values || {};
  return [200, { summary: state.sales.filter((s) => s.id === String(v.id) && s.store === storeOf(v.store)).map(receiptOf) }];
});
// The day a stored time falls on in the shop's time zone (the server's own, TZ), which is the
// day a till asks for in a report: a sale at 00:30 in Vientiane is 17:30 UTC the day before.
function localDay(time) {
  const text = String(time ?? '');
  if (/^\d{4}-\d{2}-\d{2}$/.test(text)) return text;
  // The till writes a sale's "docdate" as its own day, dd/MM/yyyy.
  const dmy = /^(\d{2})\/(\d{2})\/(\d{4})$/.exec(text);
  if (dmy) return `${dmy[3]}-${dmy[2]}-${dmy[1]}`;
  const d = new Date(text);
  if (Number.isNaN(d.getTime())) return text.slice(0, 10);
  const two = (n) => String(n).padStart(2, '0');
  return `${d.getFullYear()}-${two(d.getMonth() + 1)}-${two(d.getDate())}`;
}
function salesInRange(v) {
  const from = String(v.date1 ?? '0000-00-00');
  const to = String(v.date2 ?? '9999-99-99');
  return state.sales.filter((s) => s.store === storeOf(v.store) && localDay(s.docdate) >= from && localDay(s.docdate) <= to);
}
route('POST', '/api/ruksale/sale-by-product', ({ body }) => {
  const rows = new Map();
  for (const s of salesInRange(body.values || {})) {
    for (const l of s.productorders || []) {
      const r = rows.get(l.id) || { prodId: l.id, prodName: l.name, qty: 0, amount: 0, avgPrice: 0, cost: 0, profit: 0, billCount: 0 };
      r.qty += Number(l.qty) || 0;
      r.amount += Number(l.total) || 0;
      r.cost += (Number(l.coste) || 0) * (Number(l.qty) || 0);
      r.billCount += 1;
      rows.set(l.id, r);
    }
  }
  const items = [...rows.values()].map((r) => ({ ...r, avgPrice: r.qty ? r.amount / r.qty : 0, profit: r.amount - r.cost }));
  if (items.length === 0) return [200, { summary: [] }];
  // One report for the range: its totals and its product rows, best sellers first.
  items.sort((a, b) => b.amount - a.amount);
  const sum = (k) => items.reduce((a, r) => a + r[k], 0);
  return [200, { summary: [{ summary: { qty: sum('qty'), amount: sum('amount'), cost: sum('cost'), profit: sum('profit') }, items }] }];
});
route('POST', '/api/ruksale/saledoc', ({ body }) => {
  const list = salesInRange(body.values || {});
  const items = list.map((s) => ({ _id: s._id, docno: s.docno, docdate: s.docdate, custname: s.custname ?? '', total: Number(s.total) || 0 }));
  return [200, { items, summary: { total: items.reduce((a, x) => a + x.total, 0), count: items.length } }];
});

// Customers
const customersOf = (store) => state.customers.filter((c) => (c.store ?? state.users[0].id) === store);
route('GET', '/api/rukcustomer/:store', ({ params }) => [200, { items: customersOf(params.store) }]);
route('POST', '/api/rukcustomer/checksku', ({ body }) => checkCode(body, state.customers, 'CU0', 'id'));
route('POST', '/api/rukcustomer/savedata', ({ body }) => {
  const data = body.data;
  if (!data || typeof data !== 'object') return [400, { status: 'error', message: 'data missing' }];
  const store = storeOf(data.store);
  if (body.action === 'add') {
    if (customersOf(store).some((c) => c.id === String(data.id))) return [409, { status: 'error', message: 'Conflict' }];
    const saved = { ...data, _id: crypto.randomUUID(), store };
    state.customers.push(saved);
    save();
    return [200, { status: 'success', data: [saved] }];
  }
  const existing = customersOf(store).find((c) => c.id === String(data.id));
  if (!existing) return [404, { status: 'error', message: 'Not found' }];
  Object.assign(existing, { ...data, _id: existing._id });
  save();
  return [200, { status: 'success', data: existing }];
});

// Accounts
const userByName = (name) => state.users.find((u) => u.username === String(name ?? ''));
route('POST', '/api/users/login', ({ body }) => {
  const user = userByName(body.username);
  if (!user || !passwordMatches(user, body.password ?? '')) return [200, { status: 'Invalid username or password' }];
  const token = crypto.randomBytes(24).toString('base64url');
  state.tokens[token] = user.id;
  save();
  return [200, { status: 'success', token, user: publicUser(user), resetp: Boolean(user.resetp) }];
});
route('GET', '/api/users/profile', ({ bearer }) => {
  const userId = bearer && Object.prototype.hasOwnProperty.call(state.tokens, bearer) ? state.tokens[bearer] : null;
  const user = state.users.find((u) => u.id === userId);
  if (!user) return [401, { status: 'error', message: 'Unauthorized' }];
  return [200, { status: 'success', user: publicUser(user), version: state.version }];
});
route('POST', '/api/users/generatorusers', ({ body }) => [200, { available: !userByName(body.username) }]);
route('POST', '/api/users', ({ body }) => {
  if (!body.username || userByName(body.username)) return [409, { status: 'error', message: 'User exists' }];
  const user = {
    id: `store-${crypto.randomUUID().slice(0, 8)}`, username: String(body.username), lastname: body.lastname ?? '', email: body.email ?? '',
    userphone: body.userphone ?? '', address: body.address ?? '', findid: '', userpoint: 0, useramount: 0, acountid: '', image: '',
    cover: '', online: false, lastSeen: '', config: [], promotion: '', qrbank: '', resetp: true, passwordHash: hashPassword(body.password ?? ''),
  };
  state.users.push(user);
  save();
  return [200, { message: 'User added successfully', id: user.id }];
});
route('POST', '/api/users/send-email', ({ body }) => {
  const to = String(body.to ?? '');
  const isReset = String(body.subject ?? '').startsWith('OTP');
  if (isReset) {
    const key = `${to}|${today()}`;
    state.mailCounts[key] = (state.mailCounts[key] || 0) + 1;
    save();
    if (state.mailCounts[key] > 5) return [200, { success: false, data: 'numberiscomplete' }];
  }
  fs.appendFileSync(outbox, `${JSON.stringify({ time: new Date().toISOString(), to, subject: body.subject, title: body.title, message: body.message })}\n`);
  return [200, { success: true, data: 'success' }];
});
route('POST', '/api/users/check-username', ({ body }) => [200, { status: userByName(body.username) ? 'exists' : 'notfound' }]);
route('POST', '/api/users/password-reset', ({ body }) => {
  const v = body.users || {};
  const user = userByName(v.username);
  if (!user) return [404, { status: 'error', message: 'User not found' }];
  if (v.acction === 'removeuser') {
    state.users = state.users.filter((u) => u !== user);
  } else {
    user.passwordHash = hashPassword(v.password ?? '');
    user.resetp = false;
  }
  save();
  return [200, { status: 'success' }];
});
route('POST', '/api/users/password-change', ({ body }) => {
  const v = body.users || {};
  const user = userByName(v.username);
  if (!user || !passwordMatches(user, v.password ?? '')) return [200, { status: 'error', message: 'Wrong password' }];
  user.passwordHash = hashPassword(v.newpassword ?? '');
  save();
  return [200, { status: 'success' }];
});
const USER_COLUMNS = ['lastname', 'email', 'userphone', 'address', 'findid', 'useramount', 'image', 'cover', 'promotion', 'qrbank'];
route('PUT', '/api/users/update-user', ({ body }) => {
  const user = state.users.find((u) => u.id === String(body.userid));
  if (!user) return [404, { status: 'error', message: 'User not found' }];
  if (!USER_COLUMNS.includes(body.column)) return [400, { status: 'error', message: 'Unknown column' }];
  user[body.column] = body.value;
  save();
  return [200, { status: 'success' }];
});
route('POST', '/api/groupchat/create', ({ body }) => {
  const chat = { groupid: String(body.groupid ?? ''), groupname: String(body.groupname ?? '') };
  if (!state.groupchats.some((g) => g.groupid === chat.groupid)) state.groupchats.push(chat);
  save();
  return [200, { status: 'success', data: chat }];
});
function uploadProfile(parts, folder) {
  if (!parts) return [400, { status: 'error', message: 'multipart form expected' }];
  const field = (n) => parts.find((p) => p.name === n && p.value !== undefined)?.value ?? '';
  const file = parts.find((p) => p.data);
  if (!file) return [400, { status: 'error', message: 'file missing' }];
  if (file.data.length > MAX_PICTURE_BYTES) return [413, { status: 'error', message: `Picture ${file.filename} is larger than 5 MB` }];
  const name = `${safePart(field('type'), folder)}-${crypto.randomUUID().slice(0, 8)}.${safeExtension(file.filename, 'png')}`;
  fs.writeFileSync(uploadPath(folder, name), file.data);
  return [200, { status: 'success', image: name, field: file.name, userid: field('userid') }];
}
route('POST', '/api/upload-profile', ({ parts }) => uploadProfile(parts, 'profile'));
route('POST', '/api/upload-profile/chat', ({ parts }) => uploadProfile(parts, 'chat'));
route('POST', '/api/pos/tavla-version', () => [200, { version: [state.version] }]);

// Lao QR
route('GET', '/api/notify/generatelaoqr', ({ query }) => {
  const store = query.get('userid') ?? '';
  const config = state.laoqrConfig[store];
  if (!config || !config.mcid) return [400, { status: false, message: 'No bank settings' }];
  const docno = nextDocNo(store);
  const amount = query.get('amount') ?? '';
  const qrcode = laoQrPayload({ mcid: config.mcid, mcc: config.mcc, amount: amount || '0', billNo: docno, store, itemCount: query.get('productcount') || '1' });
  // A till also asks here for a settlement's document number, with no amount: only a code
  // for an amount is a payment the bank can confirm.
  if (amount) {
    const record = { id: crypto.randomUUID(), datecreate: new Date().toISOString(), datecallback: '', ticket: query.get('uuid') ?? '', mcid: config.mcid, docno, customer: query.get('lastname') ?? '', amount, compelete: false, store };
    state.laoqrRecords.push(record);
    if (laoqrConfirmAfter > 0) setTimeout(() => confirmLaoQr(record, {}).catch((e) => console.error(`sim: ${e.stack || e}`)), laoqrConfirmAfter * 1000).unref();
  }
  save();
  return [200, { status: true, qrcode, docno }];
});
route('GET', '/api/notify/laoqrconfig', ({ query }) => {
  const c = state.laoqrConfig[query.get('userid') ?? ''];
  return [200, c ? { status: true, ...c } : { status: false }];
});
route('POST', '/api/notify/laoqrconfig', ({ body }) => {
  const store = storeOf(body.userid);
  if (!store) return [400, { status: false }];
  state.laoqrConfig[store] = { userid: store, mcid: String(body.mcid ?? ''), mcc: String(body.mcc ?? ''), complete: String(body.complete ?? 'false') };
  save();
  return [200, { status: true }];
});
route('POST', '/api/notify/laoqrload', ({ body }) => {
  const from = String(body.datestart ?? '').slice(0, 10);
  const to = String(body.dateend ?? '').slice(0, 10) || '9999';
  const message = state.laoqrRecords.filter((r) => r.store === storeOf(body.store) && r.compelete && localDay(r.datecallback) >= from && localDay(r.datecallback) <= to)
    .map(({ store, ...r }) => r);
  return [200, { status: true, message }];
});

// The bank's confirmation of a Lao QR payment: the record is marked paid (once, whatever the
// retries) and the shop's room gets "privateMessage" with "notify" = "laoqr-bank". The
// message names the table the code was made for ("docno", the ticket the till sent as
// "uuid"; the code's own number when it was made for no table), the amount, the record
// ("uuid"), the sale's document number ("billno") and the store.
//
// what plays the other confirmations a till must not believe: "paid" records another amount
// (an underpaid or overpaid code), "amount", "store" and "to" (the room) change only the
// message, "name" replaces or (null) leaves out fields of the message, "record": false sends
// the message without marking anything paid (a forged notice, or a payment the server never
// recorded) and "recordAfter" marks it paid that many seconds after the message (the record
// lands late). "asText" sends the message as JSON text.
let laoqrConfirmAfter = opts.laoqrConfirmAfter;
const laoqrSent = [];
function markPaid(record, paid) {
  if (record.compelete) return;
  record.compelete = true;
  record.datecallback = new Date().toISOString();
  if (paid !== undefined) record.amount = String(paid);
  save();
}
async function sendLaoQrConfirmation(room, message, asText) {
  const payload = { notify: 'laoqr-bank', message: asText ? JSON.stringify(message) : message };
  const sockets = await io.in(room).fetchSockets();
  io.to(room).emit('privateMessage', payload);
  laoqrSent.push({ room, message, asText: !!asText });
  logRequest({ time: new Date().toISOString(), kind: 'socket', event: 'laoqr-bank', room, message, delivered: sockets.length });
  return sockets.length;
}
async function confirmLaoQr(record, what) {
  const paid = what.paid !== undefined ? String(what.paid) : undefined;
  const record_ = what.record === undefined ? true : !!what.record;
  if (record_ && !(Number(what.recordAfter) > 0)) markPaid(record, paid);
  else if (record_) setTimeout(() => markPaid(record, paid), Number(what.recordAfter) * 1000).unref();
  const message = {
    amount: String(what.amount ?? paid ?? record.amount),
    docno: record.ticket || record.docno,
    uuid: record.id,
    billno: record.docno,
    store: String(what.store ?? record.store),
  };
  for (const [key, value] of Object.entries(what.name ?? {})) {
    if (value === null) delete message[key];
    else message[key] = String(value);
  }
  const room = String(what.to ?? record.store);
  const delivered = await sendLaoQrConfirmation(room, message, what.asText);
  return { delivered, message };
}

// A customer at table 4 scans its QR code and calls the staff a few seconds after a till of
// the shop first comes online (demo only: off unless --table-call-after or the hook sets it).
let tableCallAfter = opts.tableCallAfter;
const tableCalled = new Set();
function scheduleTableCall(room) {
  if (!(tableCallAfter > 0) || tableCalled.has(room)) return;
  tableCalled.add(room);
  setTimeout(async () => {
    const timestamp = Date.now();
    const message = { sender: `${room}-T4`, message: 'ເອີ້ນພະນັກງານ', id: `call-${timestamp}`, timestamp: String(timestamp), source: 'ruk-qrcode-callstaff' };
    const sockets = await io.in(room).fetchSockets();
    io.to(room).emit('rukprivateNotify', message);
    logRequest({ time: new Date().toISOString(), kind: 'socket', event: 'rukprivateNotify', room, message, delivered: sockets.length });
  }, tableCallAfter * 1000);
}

// ---- server --------------------------------------------------------------------------------

let io;
const server = http.createServer((req, res) => {
  const chunks = [];
  req.on('data', (c) => chunks.push(c));
  req.on('end', () => handle(req, res, Buffer.concat(chunks)).catch((e) => {
    console.error(`sim: ${e.stack || e}`);
    if (!res.headersSent) send(res, 500, { status: 'error', message: 'Internal error' });
    else res.destroy();
  }));
});

function serveImage(res, pathname) {
  const rel = decodeURIComponent(pathname.slice(`${BASE}/uploads/`.length));
  if (rel.includes('..')) return send(res, 404, { status: 'error', message: 'Not found' });
  const file = path.join(opts.data, 'uploads', rel);
  if (fs.existsSync(file) && fs.statSync(file).isFile()) {
    res.writeHead(200, { 'Content-Type': file.endsWith('.png') ? 'image/png' : 'image/jpeg' });
    return res.end(fs.readFileSync(file));
  }
  if (rel.endsWith('.png')) {
    // Seeded pictures are drawn on demand; the colour follows the name so it stays stable.
    const h = crypto.createHash('sha1').update(rel).digest()[0];
    res.writeHead(200, { 'Content-Type': 'image/png' });
    return res.end(makePng(palette[h % palette.length]));
  }
  return send(res, 404, { status: 'error', message: 'Not found' });
}

async function handleHook(req, res, pathname, bodyText) {
  let body = {};
  try { body = bodyText ? JSON.parse(bodyText) : {}; } catch { return send(res, 400, { ok: false, message: 'JSON expected' }); }
  if (pathname === '/__sim/emit') {
    const target = body.to ? io.to(String(body.to)) : io;
    const sockets = await (body.to ? io.in(String(body.to)) : io).fetchSockets();
    target.emit(String(body.event), body.payload);
    return send(res, 200, { ok: true, delivered: sockets.length });
  }
  if (pathname === '/__sim/fault') {
    const p = String(body.path ?? '');
    if (!p) return send(res, 400, { ok: false, message: 'path required' });
    const mode = body.mode ?? 'status';
    if (!['status', 'malformed', 'close', 'stall', 'lost', 'hang', 'silent'].includes(mode)) return send(res, 400, { ok: false, message: 'unknown mode' });
    const fault = { remaining: Number(body.count ?? 1), mode, status: Number(body.status ?? (mode === 'status' ? 500 : 200)), body: body.body, ms: Number(body.ms ?? 10000), method: body.method };
    if (!faults.has(p)) faults.set(p, []);
    faults.get(p).push(fault);
    return send(res, 200, { ok: true });
  }
  if (pathname === '/__sim/laoqr-pay') {
    // The customer pays the code: by its document number, else the newest unpaid code. A code
    // the till built itself (a typed amount) is unknown here until "create" records it.
    const pending = state.laoqrRecords.filter((r) => (body.docno ? r.docno === String(body.docno) : !r.compelete));
    let record = pending[pending.length - 1];
    if (!record && body.create && body.docno) {
      const store = storeOf(body.shop) || DEMO_STORE;
      const config = state.laoqrConfig[store] ?? {};
      record = { id: crypto.randomUUID(), datecreate: new Date().toISOString(), datecallback: '', ticket: '', mcid: config.mcid ?? '', docno: String(body.docno), customer: '', amount: String(body.paid ?? body.amount ?? '0'), compelete: false, store };
      state.laoqrRecords.push(record);
      save();
    }
    if (!record) return send(res, 404, { ok: false, message: 'no Lao QR code to pay' });
    const out = await confirmLaoQr(record, body);
    return send(res, 200, { ok: true, ...out });
  }
  if (pathname === '/__sim/laoqr-replay') {
    // A confirmation sent before goes out again (the newest, or "index" from the first), as
    // someone who caught it would replay it: "uuid" replaces its uuid, "to" its room. Nothing
    // is paid or recorded.
    const index = body.index === undefined ? laoqrSent.length - 1 : Number(body.index);
    const sent = laoqrSent[index];
    if (!sent) return send(res, 404, { ok: false, message: 'no confirmation sent yet' });
    const message = { ...sent.message };
    if (body.uuid !== undefined) message.uuid = String(body.uuid);
    const delivered = await sendLaoQrConfirmation(String(body.to ?? sent.room), message, sent.asText);
    return send(res, 200, { ok: true, delivered, message });
  }
  if (pathname === '/__sim/laoqr-auto') {
    laoqrConfirmAfter = Number(body.seconds ?? 0);
    return send(res, 200, { ok: true, seconds: laoqrConfirmAfter });
  }
  if (pathname === '/__sim/table-call-auto') {
    tableCallAfter = Number(body.seconds ?? 0);
    tableCalled.clear();
    return send(res, 200, { ok: true, seconds: tableCallAfter });
  }
  if (pathname === '/__sim/laoqr-records') {
    return send(res, 200, { ok: true, records: state.laoqrRecords });
  }
  if (pathname === '/__sim/clear-faults') {
    faults.clear();
    return send(res, 200, { ok: true });
  }
  if (pathname === '/__sim/drop') {
    // Cuts every socket's connection as a network failure would, without a goodbye.
    const sockets = await io.fetchSockets();
    for (const s of sockets) io.sockets.sockets.get(s.id)?.conn.close();
    return send(res, 200, { ok: true, dropped: sockets.length });
  }
  if (pathname === '/__sim/kick') {
    // The server ends every socket's session itself (a Socket.IO DISCONNECT packet).
    const sockets = await io.fetchSockets();
    for (const s of sockets) s.disconnect(true);
    return send(res, 200, { ok: true, kicked: sockets.length });
  }
  if (pathname === '/__sim/sockets') {
    const sockets = await io.fetchSockets();
    return send(res, 200, { ok: true, sockets: sockets.map((s) => ({ id: s.id, rooms: [...s.rooms] })) });
  }
  return send(res, 404, { ok: false, message: 'unknown hook' });
}

async function handle(req, res, raw) {
  const url = new URL(req.url, 'http://sim.local');
  const { pathname } = url;
  if (pathname.startsWith('/__sim/')) return handleHook(req, res, pathname, raw.toString('utf8'));
  if (req.method === 'GET' && pathname === '/json') {
    // The IP-geolocation lookup: a loopback caller is "in" Laos.
    return send(res, 200, { status: 'success', country: 'Laos', countryCode: 'LA', query: req.socket.remoteAddress });
  }
  if (req.method === 'GET' && pathname.startsWith(`${BASE}/uploads/`)) return serveImage(res, pathname);

  const apiKey = req.headers['x-api-key'];
  const auth = req.headers.authorization;
  const bearer = typeof auth === 'string' && auth.startsWith('Bearer ') ? auth.slice(7) : null;
  const contentType = req.headers['content-type'] || '';
  const isMultipart = contentType.startsWith('multipart/form-data');
  const bodyText = isMultipart ? '' : raw.toString('utf8');
  let body = {};
  let malformed = false;
  if (bodyText.trim() !== '') {
    try { body = JSON.parse(bodyText); } catch { malformed = true; }
  }
  const parts = isMultipart ? parseMultipart(raw, contentType) : null;
  const apiKeyState = apiKey === undefined ? 'missing' : (safeEqual(apiKey, opts.apiKey) ? 'matched' : 'mismatched');
  const tokenState = bearer === null ? (auth === undefined ? 'missing' : 'malformed')
    : (Object.prototype.hasOwnProperty.call(state.tokens, bearer) ? 'matched' : 'mismatched');
  const entry = {
    time: new Date().toISOString(),
    method: req.method,
    path: pathname,
    query: Object.fromEntries(url.searchParams),
    headers: { 'content-type': contentType, 'x-api-key': apiKeyState, authorization: tokenState, 'content-length': req.headers['content-length'] ?? null },
    body: isMultipart ? null : (malformed ? null : (bodyText.trim() === '' ? null : body)),
    bodyRaw: isMultipart ? null : bodyText,
    parts: parts ? parts.map((p) => (p.data ? { name: p.name, filename: p.filename, contentType: p.contentType ?? null, size: p.data.length } : { name: p.name, value: p.value })) : null,
  };

  const fault = entry.path.startsWith(`${BASE}/`) && apiKeyState === 'matched' ? takeFault(req.method, pathname) : null;
  const finish = (status, answer, extra) => {
    entry.status = status;
    if (extra) Object.assign(entry, extra);
    if (fault && fault.mode === 'lost') {
      // "Answer lost": the request was carried out, then the line drops before any answer
      // byte, as when the network fails on the way back.
      entry.fault = 'lost';
      logRequest(entry);
      req.socket.destroy();
      return;
    }
    if (fault && fault.mode === 'silent') {
      // Carried out, then never answered: the connection stays open and quiet (a half-open
      // line, a server stuck after its write) until the client gives up.
      entry.fault = 'silent';
      logRequest(entry);
      return;
    }
    logRequest(entry);
    send(res, status, answer);
  };

  if (!pathname.startsWith(`${BASE}/`)) return finish(404, { status: 'error', message: 'Not found' });
  if (apiKeyState !== 'matched') return finish(401, { status: 'error', message: 'Invalid API key' });

  if (fault && fault.mode !== 'lost' && fault.mode !== 'silent') {
    entry.fault = fault.mode;
    if (fault.mode === 'close') { entry.status = null; logRequest(entry); req.socket.destroy(); return undefined; }
    // Never answered and not carried out: the request sits until the client hangs up.
    if (fault.mode === 'hang') { entry.status = null; logRequest(entry); return undefined; }
    if (fault.mode === 'stall') {
      entry.status = null;
      logRequest(entry);
      await new Promise((r) => setTimeout(r, fault.ms));
      if (!res.destroyed) send(res, 200, { status: 'stalled' });
      return undefined;
    }
    if (fault.mode === 'malformed') {
      entry.status = fault.status || 200;
      logRequest(entry);
      res.writeHead(entry.status, { 'Content-Type': 'application/json' });
      return res.end(typeof fault.body === 'string' ? fault.body : '{"status": "success", "items": [');
    }
    return finish(fault.status, fault.body ?? { status: 'error', message: `Simulated ${fault.status}` });
  }

  if (malformed) return finish(400, { status: 'error', message: 'Malformed JSON body' });
  const sub = pathname.slice(BASE.length);
  for (const r of routes) {
    if (r.method !== req.method) continue;
    const m = r.re.exec(sub);
    if (!m) continue;
    const params = Object.fromEntries(r.keys.map((k, i) => [k, decodeURIComponent(m[i + 1])]));
    // A handler answers [status, body] or [status, body, fields added to the log entry].
    const [status, answer, extra] = r.handler({ params, query: url.searchParams, body: body ?? {}, parts, bearer, host: req.headers.host });
    return finish(status, answer, extra);
  }
  return finish(404, { status: 'error', message: 'Not found' });
}

io = new Server(server, { path: `${BASE}/socket.io`, transports: ['websocket'], serveClient: false, cors: { origin: false } });
io.use((socket, next) => {
  const token = socket.handshake.auth?.token;
  const ok = typeof token === 'string' && safeEqual(token, opts.apiKey);
  logRequest({ time: new Date().toISOString(), kind: 'socket', event: 'connect', socket: socket.id, auth: token === undefined ? 'missing' : (ok ? 'matched' : 'mismatched') });
  if (!ok) return next(new Error('unauthorized'));
  return next();
});
io.on('connection', (socket) => {
  socket.on('register', (userId) => {
    const id = typeof userId === 'string' ? userId : String(userId?.userId ?? userId ?? '');
    logRequest({ time: new Date().toISOString(), kind: 'socket', event: 'register', socket: socket.id, userId: id });
    if (!id) { socket.emit('registerError', { message: 'user id required' }); return; }
    socket.join(id);
    io.emit('userStatus', { username: id, online: true });
    scheduleTableCall(id);
  });
  socket.on('disconnect', () => logRequest({ time: new Date().toISOString(), kind: 'socket', event: 'disconnect', socket: socket.id }));
});

server.listen(opts.port, opts.host, () => {
  const { port } = server.address();
  const host = opts.host.includes(':') ? `[${opts.host}]` : opts.host;
  console.log(`backend-sim listening on http://${host}:${port}${BASE}`);
});

process.on('SIGTERM', () => { io.close(); server.close(() => process.exit(0)); setTimeout(() => process.exit(0), 500).unref(); });
process.on('SIGINT', () => process.exit(0));
