// The desktop's file chooser in a test of the real application: found by
// its title among the application's windows on the X display, and answered
// with the keyboard as a person answers it (file_chooser.sh does the work,
// so the GTK backend's own tests drive the chooser the same way).
//
//   const window = await fileChooser.find(app, 'Choose a coding folder');
//   await fileChooser.choose(window, '/path/to/folder');   // or .cancel(window)
import { execFile } from 'node:child_process';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { Failure } from './harness.mjs';

const HELPER = join(dirname(fileURLToPath(import.meta.url)), 'file_chooser.sh');

function helper(args, timeoutMs) {
  return new Promise((resolve) => {
    execFile(HELPER, args, { timeout: timeoutMs }, (error, stdout, stderr) => {
      resolve({ status: error ? (typeof error.code === 'number' ? error.code : -1) : 0, stdout, stderr });
    });
  });
}

async function answer(args) {
  const { status, stderr } = await helper(args, 30000);
  if (status !== 0) throw new Failure(`the file chooser was not answered: ${stderr.trim()}`);
}

export const fileChooser = {
  // The X window id of the chooser titled exactly `title` that the running
  // application shows; fails when none shows within `seconds`.
  async find(app, title, { seconds = 30 } = {}) {
    const { status, stdout } = await helper(['find', String(app.current.pid), title, String(seconds)], (seconds + 10) * 1000);
    const window = stdout.trim();
    if (status !== 0 || !/^\d+$/.test(window)) throw new Failure(`no file chooser titled "${title}" showed within ${seconds} s`);
    return window;
  },
  // Types the path into the chooser and confirms it; resolves once the
  // chooser has gone.
  choose(window, path) {
    return answer(['choose', window, path]);
  },
  cancel(window) {
    return answer(['cancel', window]);
  },
};
