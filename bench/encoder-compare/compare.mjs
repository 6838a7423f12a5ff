// Side by side: one black-and-white 576 x 600 image encoded as a GS v 0 raster by our
// EscPosBuilder (through bench/encode_raster.cpp) and by the npm package
// @point-of-sale/receipt-printer-encoder, in one run on one machine.
//
//   node compare.mjs [--encoder PATH/rukvad_encode_raster] [--runs 50] [--our-runs 200]
//                    [--min-ratio 10]
//
// The encoder defaults to the release build that scripts/bench.sh makes in build-bench.
// Both byte streams are decoded back into dot rows and compared with each other and with the
// source image. The npm encoder cuts an image into raster commands of at most 255 rows and adds
// its own set-up commands; only the rows count, not the framing. Exit status: 0 when the rows
// are identical and ours is at least --min-ratio times faster per image, 1 when not, 2 when the
// comparison could not run.
import ReceiptPrinterEncoder from '@point-of-sale/receipt-printer-encoder';
import ImageData from '@canvas/image-data';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { parseArgs } from 'node:util';

const here = dirname(fileURLToPath(import.meta.url));
const NPM_PACKAGE = '@point-of-sale/receipt-printer-encoder';

const ESC = 0x1b;
const FS = 0x1c;
const GS = 0x1d;
const LF = 0x0a;
const CR = 0x0d;

class CompareError extends Error {}

function options() {
    const { values } = parseArgs({
        options: {
            encoder: { type: 'string',
                       default: join(here, '..', '..', 'build-bench', 'bench', 'rukvad_encode_raster') },
            runs: { type: 'string', default: '50' },
            'our-runs': { type: 'string', default: '200' },
            'min-ratio': { type: 'string', default: '10' },
        },
    });
    const positive = (name) => {
        const value = Number(values[name]);
        if (!(value > 0))
            throw new CompareError(`--${name} needs a positive number, got "${values[name]}"`);
        return value;
    };
    return {
        encoder: values.encoder,
        runs: Math.round(positive('runs')),
        ourRuns: Math.round(positive('our-runs')),
        minRatio: positive('min-ratio'),
    };
}

function median(values) {
    const sorted = [...values].sort((a, b) => a - b);
    const middle = sorted.length >> 1;
    return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

// Binary greymap (P5, maxval 255) as written by rukvad_encode_raster: 0 black, 255 white.
function readPgm(path) {
    const file = readFileSync(path);
    const header = /^P5\s+(\d+)\s+(\d+)\s+255\s/.exec(file.toString('latin1', 0, 64));
    if (!header)
        throw new CompareError(`${path} is not an 8-bit binary greymap`);
    const width = Number(header[1]);
    const height = Number(header[2]);
    const pixels = file.subarray(header[0].length);
    if (pixels.length !== width * height)
        throw new CompareError(`${path}: expected ${width * height} pixels, found ${pixels.length}`);
    for (const value of pixels) {
        if (value !== 0 && value !== 255)
            throw new CompareError(`${path} is not pure black and white`);
    }
    return { width, height, pixels };
}

// The source image as dot rows (bit 7 of the first byte is the leftmost dot, 1 prints).
function sourceRows({ width, height, pixels }) {
    const widthBytes = Math.ceil(width / 8);
    const rows = [];
    for (let y = 0; y < height; ++y) {
        const row = Buffer.alloc(widthBytes);
        for (let x = 0; x < width; ++x) {
            if (pixels[y * width + x] === 0)
                row[x >> 3] |= 0x80 >> (x & 7);
        }
        rows.push(row);
    }
    return { widthBytes, rows, commands: 0 };
}

// Opaque RGBA with pure black and white, so that the encoder's threshold has nothing to decide.
function imageData({ width, height, pixels }) {
    const image = new ImageData(width, height);
    for (let i = 0; i < pixels.length; ++i) {
        image.data.fill(pixels[i], i * 4, i * 4 + 3);
        image.data[i * 4 + 3] = 255;
    }
    return image;
}

// Length of the ESC/POS commands other than GS v 0 that either encoder sends around an
// image; anything else is reported rather than guessed at.
function otherCommandLength(bytes, i) {
    const [first, second, third] = [bytes[i], bytes[i + 1], bytes[i + 2]];
    if (first === LF || first === CR)
        return 1;
    if (first === ESC) {
        if (second === 0x40 || second === 0x32) // initialise, default line spacing
            return 2;
        // character table, font, alignment, line spacing, feed, international set, print mode
        if ([0x74, 0x4d, 0x61, 0x33, 0x64, 0x52, 0x21].includes(second))
            return 3;
    }
    if (first === FS && second === 0x2e) // cancel double-byte characters
        return 2;
    if (first === GS) {
        if (second === 0x56) // cut; 65 and 66 carry a feed amount
            return third === 65 || third === 66 ? 4 : 3;
        if (second === 0x50) // motion units
            return 4;
    }
    return 0;
}

// Every GS v 0 in the stream, joined into one list of dot rows.
function rasterRows(bytes, label) {
    const rows = [];
    let widthBytes = null;
    let commands = 0;
    let i = 0;
    while (i < bytes.length) {
        if (bytes[i] === GS && bytes[i + 1] === 0x76 && bytes[i + 2] === 0x30) {
            if (i + 8 > bytes.length)
                throw new CompareError(`${label}: GS v 0 at byte ${i} is cut short`);
            const mode = bytes[i + 3];
            if (mode !== 0)
                throw new CompareError(`${label}: GS v 0 at byte ${i} uses scaling mode ${mode}`);
            const width = bytes[i + 4] | (bytes[i + 5] << 8);
            const height = bytes[i + 6] | (bytes[i + 7] << 8);
            const end = i + 8 + width * height;
            if (end > bytes.length)
                throw new CompareError(`${label}: GS v 0 at byte ${i} runs past the end`);
            if (widthBytes !== null && width !== widthBytes)
                throw new CompareError(`${label}: raster width changes from ${widthBytes} to ${width} bytes`);
            widthBytes = width;
            for (let y = 0; y < height; ++y)
                rows.push(bytes.subarray(i + 8 + y * width, i + 8 + (y + 1) * width));
            ++commands;
            i = end;
            continue;
        }
        const length = otherCommandLength(bytes, i);
        if (length === 0) {
            const hex = [...bytes.subarray(i, i + 4)].map((b) => b.toString(16).padStart(2, '0'));
            throw new CompareError(`${label}: unexpected bytes at ${i}: ${hex.join(' ')}`);
        }
        i += length;
    }
    if (commands === 0)
        throw new CompareError(`${label}: no GS v 0 raster in the output`);
    return { widthBytes, rows, commands };
}

// The first difference between two row lists, or null when they are the same.
function difference(a, b) {
    if (a.widthBytes !== b.widthBytes)
        return `width ${a.widthBytes} bytes against ${b.widthBytes}`;
    for (let y = 0; y < Math.min(a.rows.length, b.rows.length); ++y) {
        if (!a.rows[y].equals(b.rows[y])) {
            let x = 0;
            while (a.rows[y][x] === b.rows[y][x])
                ++x;
            return `row ${y} differs first at byte ${x} (dots ${x * 8} to ${x * 8 + 7})`;
        }
    }
    if (a.rows.length !== b.rows.length)
        return `${a.rows.length} rows against ${b.rows.length}`;
    return null;
}

function runOurs(encoder, runs, imagePath, bytesPath) {
    let output;
    try {
        output = execFileSync(encoder, ['--runs', String(runs), '--image', imagePath, '--out', bytesPath],
                              { encoding: 'utf8', stdio: ['ignore', 'pipe', 'inherit'] });
    } catch (error) {
        throw new CompareError(`${encoder} failed: ${error.message}`);
    }
    const report = JSON.parse(output.trim().split('\n').pop());
    return { medianMs: report.median_ns / 1e6, runs: report.runs, bytes: readFileSync(bytesPath) };
}

// What an app using the npm encoder would do for one image: a new encoder, initialise, the
// image as a GS v 0 raster at its own size with the plain threshold, encode.
function npmEncode(image) {
    const encoder = new ReceiptPrinterEncoder({ language: 'esc-pos', imageMode: 'raster' });
    const bytes = encoder
        .initialize()
        .image(image, { width: image.width, height: image.height, algorithm: 'threshold',
                        threshold: 128, mode: 'raster' })
        .encode();
    return Buffer.from(bytes.buffer, bytes.byteOffset, bytes.byteLength);
}

function runNpm(image, runs) {
    // The encoder flattens and thresholds the image in place; with opaque black and white
    // that changes nothing, which is checked below so that every run encodes the same image.
    const pristine = Buffer.from(image.data);
    const first = npmEncode(image);
    for (let i = 0; i < 5; ++i) // let the JIT settle
        npmEncode(image);
    const times = [];
    let last = first;
    for (let i = 0; i < runs; ++i) {
        const start = process.hrtime.bigint();
        last = npmEncode(image);
        times.push(Number(process.hrtime.bigint() - start) / 1e6);
    }
    if (!pristine.equals(Buffer.from(image.data)))
        throw new CompareError(`${NPM_PACKAGE} changed the source image while encoding it`);
    if (!first.equals(last))
        throw new CompareError(`${NPM_PACKAGE} gave different bytes for the same image`);
    return { medianMs: median(times), runs, bytes: first };
}

function npmVersion() {
    const path = join(here, 'node_modules', ...NPM_PACKAGE.split('/'), 'package.json');
    return JSON.parse(readFileSync(path, 'utf8')).version;
}

function table(rows) {
    const widths = rows[0].map((_, column) => Math.max(...rows.map((row) => row[column].length)));
    for (const row of rows) {
        console.log(row.map((cell, column) => (column === 0 ? cell.padEnd(widths[column])
                                                            : cell.padStart(widths[column])))
                        .join('   '));
    }
}

function main() {
    const settings = options();
    const work = mkdtempSync(join(tmpdir(), 'rukvad-encoder-compare-'));
    try {
        const ours = runOurs(settings.encoder, settings.ourRuns, join(work, 'image.pgm'),
                             join(work, 'ours.bin'));
        const source = readPgm(join(work, 'image.pgm'));
        const theirs = runNpm(imageData(source), settings.runs);

        const sourceDots = sourceRows(source);
        const ourDots = rasterRows(ours.bytes, 'ours');
        const npmDots = rasterRows(theirs.bytes, NPM_PACKAGE);
        const ratio = theirs.medianMs / ours.medianMs;

        console.log(`GS v 0 raster of one ${source.width} x ${source.height} black-and-white image`);
        table([
            ['encoder', 'median per image', 'runs', 'bytes', 'GS v 0 commands'],
            ['ours (EscPosBuilder)', `${ours.medianMs.toFixed(3)} ms`, String(ours.runs),
             String(ours.bytes.length), String(ourDots.commands)],
            [`npm ${NPM_PACKAGE} ${npmVersion()}`, `${theirs.medianMs.toFixed(3)} ms`,
             String(theirs.runs), String(theirs.bytes.length), String(npmDots.commands)],
        ]);

        let failed = false;
        const rowsDiffer = difference(ourDots, npmDots);
        const oursWrong = difference(sourceDots, ourDots);
        const npmWrong = difference(sourceDots, npmDots);
        if (rowsDiffer) {
            console.log(`rows: DIFFERENT, ours against npm: ${rowsDiffer}`);
            failed = true;
        } else {
            console.log(`rows: identical, ${ourDots.rows.length} rows of ${ourDots.widthBytes} bytes`);
        }
        if (oursWrong)
            console.log(`rows: ours against the source image: ${oursWrong}`);
        if (npmWrong)
            console.log(`rows: npm against the source image: ${npmWrong}`);
        failed ||= Boolean(oursWrong || npmWrong);

        const fastEnough = ratio >= settings.minRatio;
        console.log(`speed: ours is ${ratio.toFixed(1)}x faster per image ` +
                    `(needs at least ${settings.minRatio}x)${fastEnough ? '' : ': TOO SLOW'}`);
        return failed || !fastEnough ? 1 : 0;
    } finally {
        rmSync(work, { recursive: true, force: true });
    }
}

try {
    process.exitCode = main();
} catch (error) {
    console.error(`encoder-compare: ${error instanceof CompareError ? error.message : error.stack}`);
    process.exitCode = 2;
}
