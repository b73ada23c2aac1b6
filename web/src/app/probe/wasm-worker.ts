// Runs as a module worker: compiles and runs a tiny WebAssembly module that
// exports add(i32, i32) -> i32, and reports to the probe page.
const ADD_MODULE = new Uint8Array([
  0x00, 0x61, 0x73, 0x6d, 0x01, 0x00, 0x00, 0x00, // magic, version 1
  0x01, 0x07, 0x01, 0x60, 0x02, 0x7f, 0x7f, 0x01, 0x7f, // type: (i32, i32) -> i32
  0x03, 0x02, 0x01, 0x00, // one function of that type
  0x07, 0x07, 0x01, 0x03, 0x61, 0x64, 0x64, 0x00, 0x00, // export "add"
  0x0a, 0x09, 0x01, 0x07, 0x00, 0x20, 0x00, 0x20, 0x01, 0x6a, 0x0b, // local.get 0, local.get 1, i32.add
]);

async function run(): Promise<{ ok: boolean; detail: string }> {
  try {
    const module = await WebAssembly.compile(ADD_MODULE);
    const instance = await WebAssembly.instantiate(module);
    const add = instance.exports.add as (a: number, b: number) => number;
    const sum = add(2, 3);
    return { ok: sum === 5, detail: `add(2, 3) = ${sum}` };
  } catch (e) {
    return { ok: false, detail: `${(e as Error)?.name ?? 'Error'}: ${(e as Error)?.message ?? String(e)}` };
  }
}

run().then((result) => self.postMessage(result));
