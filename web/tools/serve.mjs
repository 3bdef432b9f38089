// Serves a folder on localhost (127.0.0.1 only), with the types a browser needs for the page's
// files (application/wasm for the module). Node's own modules only.
//
// Usage: node serve.mjs FOLDER [PORT]   (PORT 0 or none: a free port; the address is printed)
import { createServer } from "node:http";
import { readFile } from "node:fs/promises";
import { extname, join, normalize, sep } from "node:path";

const kTypes = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8",
  ".mjs": "text/javascript; charset=utf-8", ".css": "text/css; charset=utf-8",
  ".json": "application/json; charset=utf-8", ".wasm": "application/wasm",
  ".png": "image/png", ".bmp": "image/bmp", ".svg": "image/svg+xml",
  ".webmanifest": "application/manifest+json",
};

// Starts the server; resolves to it once it listens (server.address().port is the port).
export function serve(folder, port = 0) {
  const root = normalize(folder);
  const server = createServer(async (request, response) => {
    const path = decodeURIComponent(new URL(request.url, "http://localhost").pathname);
    const file = normalize(join(root, path.endsWith("/") ? path + "index.html" : path));
    if (file !== root && !file.startsWith(root + sep)) {
      response.writeHead(403).end();
      return;
    }
    try {
      const body = await readFile(file);
      response.writeHead(200, {
        "Content-Type": kTypes[extname(file)] ?? "application/octet-stream",
        "Cache-Control": "no-cache",
      });
      response.end(body);
    } catch {
      response.writeHead(404, { "Content-Type": "text/plain" }).end("not found\n");
    }
  });
  return new Promise((resolve) => server.listen(port, "127.0.0.1", () => resolve(server)));
}

if (process.argv[1] && import.meta.url.endsWith(process.argv[1].split(sep).pop())) {
  const [folder, port] = process.argv.slice(2);
  const server = await serve(folder ?? ".", Number(port ?? 8018));
  console.log(`Serving ${folder} at http://127.0.0.1:${server.address().port}/ (Ctrl+C ends)`);
}
