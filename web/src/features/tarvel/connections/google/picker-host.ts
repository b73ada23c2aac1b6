// Google's own picker in the page: its script from Google's API host, the
// picker module loaded through it, and one picker for Drive files. The
// waits are bounded so that a blocked or slow network gives an answer.
import type { GooglePickerSession, PickerHost, PickerOutcome, PickerStart, ScriptLoad } from './picker.ts';

const SCRIPT = 'https://apis.google.com/js/api.js';
const LOAD_MS = 15_000;
const START_MS = 10_000;

interface PickerBuilder {
  addView(view: unknown): PickerBuilder;
  setOAuthToken(token: string): PickerBuilder;
  setDeveloperKey(key: string): PickerBuilder;
  setAppId(id: string): PickerBuilder;
  enableFeature(feature: unknown): PickerBuilder;
  setCallback(callback: (data: Record<string, unknown>) => void): PickerBuilder;
  build(): { setVisible(visible: boolean): void };
}

interface GooglePickerApi {
  PickerBuilder: new () => PickerBuilder;
  DocsView: new () => { setIncludeFolders(v: boolean): unknown; setSelectFolderEnabled(v: boolean): unknown };
  Feature: { MULTISELECT_ENABLED: unknown };
  Action: { PICKED: string; CANCEL: string };
  Response: { ACTION: string; DOCUMENTS: string };
}

type PickerWindow = Window & { gapi?: { load(name: string, options: { callback(): void; onerror(): void }): void }; google?: { picker?: GooglePickerApi } };

function withTimeout<T>(work: Promise<T>, ms: number, late: T): Promise<T> {
  return new Promise((resolve) => {
    const timer = setTimeout(() => resolve(late), ms);
    void work.then((value) => {
      clearTimeout(timer);
      resolve(value);
    });
  });
}

export function browserPickerHost(inApp: boolean, page: PickerWindow = window as PickerWindow): PickerHost {
  let api: GooglePickerApi | null = null;
  return {
    inApp,
    loadScript() {
      if (page.gapi) return Promise.resolve<ScriptLoad>('loaded');
      const loading = new Promise<ScriptLoad>((resolve) => {
        const script = page.document.createElement('script');
        script.src = SCRIPT;
        script.async = true;
        script.onload = () => resolve('loaded');
        script.onerror = () => resolve('blocked');
        page.document.head.appendChild(script);
      });
      return withTimeout(loading, LOAD_MS, 'timeout');
    },
    start() {
      const gapi = page.gapi;
      if (!gapi || typeof gapi.load !== 'function') return Promise.resolve<PickerStart>('incompatible');
      const starting = new Promise<PickerStart>((resolve) => {
        try {
          gapi.load('picker', {
            callback: () => {
              const picker = page.google?.picker;
              if (!picker) return resolve('missing');
              if (typeof picker.PickerBuilder !== 'function' || typeof picker.DocsView !== 'function') return resolve('incompatible');
              api = picker;
              resolve('started');
            },
            onerror: () => resolve('failed'),
          });
        } catch {
          resolve('failed');
        }
      });
      return withTimeout(starting, START_MS, 'timeout');
    },
    open(session: GooglePickerSession) {
      const picker = api;
      if (!picker) return Promise.resolve<PickerOutcome>({ kind: 'error' });
      return new Promise<PickerOutcome>((resolve) => {
        try {
          const view = new picker.DocsView();
          view.setIncludeFolders(false);
          view.setSelectFolderEnabled(false);
          new picker.PickerBuilder()
            .addView(view)
            .enableFeature(picker.Feature.MULTISELECT_ENABLED)
            .setOAuthToken(session.accessToken)
            .setDeveloperKey(session.developerKey)
            .setAppId(session.appId)
            .setCallback((data) => {
              const action = data[picker.Response.ACTION];
              if (action === picker.Action.CANCEL) resolve({ kind: 'cancelled' });
              else if (action === picker.Action.PICKED) resolve({ kind: 'picked', docs: data[picker.Response.DOCUMENTS] });
            })
            .build()
            .setVisible(true);
        } catch {
          resolve({ kind: 'error' });
        }
      });
    },
  };
}
