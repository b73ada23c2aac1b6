/**
 * @generated SignedSource<<0f326c2b35185bca597e983306fd97f3>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type UpdateTarvelOverlayInput = {
  archiveForSide: boolean;
  color?: string | null | undefined;
  icon?: string | null | undefined;
  sidebarName?: string | null | undefined;
  tarvelId: string;
};
export type tarvelSlugMutationOperationsUpdateTarvelOverlayMutation$variables = {
  input: UpdateTarvelOverlayInput;
};
export type tarvelSlugMutationOperationsUpdateTarvelOverlayMutation$data = {
  readonly updateTarvelOverlay: {
    readonly archiveForSide: boolean;
    readonly color: string | null | undefined;
    readonly icon: string | null | undefined;
    readonly sidebarName: string | null | undefined;
    readonly tarvelId: string;
  } | null | undefined;
};
export type tarvelSlugMutationOperationsUpdateTarvelOverlayMutation = {
  response: tarvelSlugMutationOperationsUpdateTarvelOverlayMutation$data;
  variables: tarvelSlugMutationOperationsUpdateTarvelOverlayMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "input"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "input",
        "variableName": "input"
      }
    ],
    "concreteType": "TarvelOverlay",
    "kind": "LinkedField",
    "name": "updateTarvelOverlay",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "tarvelId",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "sidebarName",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "color",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "icon",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "archiveForSide",
        "storageKey": null
      }
    ],
    "storageKey": null
  }
];
return {
  "fragment": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Fragment",
    "metadata": null,
    "name": "tarvelSlugMutationOperationsUpdateTarvelOverlayMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "tarvelSlugMutationOperationsUpdateTarvelOverlayMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "2fa31f249dd00032f180ea525dfacbc8",
    "id": null,
    "metadata": {},
    "name": "tarvelSlugMutationOperationsUpdateTarvelOverlayMutation",
    "operationKind": "mutation",
    "text": "mutation tarvelSlugMutationOperationsUpdateTarvelOverlayMutation(\n  $input: UpdateTarvelOverlayInput!\n) {\n  updateTarvelOverlay(input: $input) {\n    tarvelId\n    sidebarName\n    color\n    icon\n    archiveForSide\n  }\n}\n"
  }
};
})();

(node as any).hash = "294c3b4fb559eaddb44ff65ffbd56c44";

export default node;
