// What the connections page hands each kind's screen.
export interface ConnectionKindProps {
  workspace: string;
  tarvelId: string;
  // The tarvel's own address ("/<workspace>/tarvels/<name>").
  tarvelLink: string;
  // Tarvel admins and workspace admins configure; others only look.
  canManage: boolean;
  // `?newIntegration=` of this kind: the screen opens its "add" flow.
  startNew: boolean;
}
