// A sidebar item that can be dragged onto a tarvel: a thread or an artifact.
export type TarvelItem =
  | { kind: 'thread'; id: string; tarvelId: string; title: string }
  | { kind: 'artifact'; id: string; artifactType: string; tarvelId: string; title: string };
