/**
 * @generated SignedSource<<c45f9ce2b3dbc0b8bca1c0ed70ed0f1b>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type useViewerCliHealthSetAskNewProjectsMutation$variables = {
  enabled: boolean;
};
export type useViewerCliHealthSetAskNewProjectsMutation$data = {
  readonly setViewerCliAskNewProjects: boolean;
};
export type useViewerCliHealthSetAskNewProjectsMutation = {
  response: useViewerCliHealthSetAskNewProjectsMutation$data;
  variables: useViewerCliHealthSetAskNewProjectsMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "enabled"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "enabled",
        "variableName": "enabled"
      }
    ],
    "kind": "ScalarField",
    "name": "setViewerCliAskNewProjects",
    "storageKey": null
  }
];
return {
  "fragment": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Fragment",
    "metadata": null,
    "name": "useViewerCliHealthSetAskNewProjectsMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "useViewerCliHealthSetAskNewProjectsMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "9871e4c548a14cade8b4c0f778b4b8a0",
    "id": null,
    "metadata": {},
    "name": "useViewerCliHealthSetAskNewProjectsMutation",
    "operationKind": "mutation",
    "text": "mutation useViewerCliHealthSetAskNewProjectsMutation(\n  $enabled: Boolean!\n) {\n  setViewerCliAskNewProjects(enabled: $enabled)\n}\n"
  }
};
})();

(node as any).hash = "ee825060174c50dbe913278ab6022477";

export default node;
