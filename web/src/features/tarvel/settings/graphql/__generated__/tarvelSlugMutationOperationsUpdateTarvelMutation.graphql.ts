/**
 * @generated SignedSource<<7258ad9be537c620788c9390203ef86c>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type UpdateTarvelInput = {
  color?: string | null | undefined;
  guestsMayInvite?: boolean | null | undefined;
  hiddenDestinations?: ReadonlyArray<string> | null | undefined;
  icon?: string | null | undefined;
  iconReaction?: string | null | undefined;
  isProtected?: boolean | null | undefined;
  name?: string | null | undefined;
  tarvelId: string;
  visibility?: string | null | undefined;
};
export type tarvelSlugMutationOperationsUpdateTarvelMutation$variables = {
  input: UpdateTarvelInput;
};
export type tarvelSlugMutationOperationsUpdateTarvelMutation$data = {
  readonly updateTarvel: {
    readonly archivedAt: string | null | undefined;
    readonly color: string | null | undefined;
    readonly displayName: string | null | undefined;
    readonly id: string;
    readonly isProtected: boolean | null | undefined;
    readonly name: string;
    readonly routeName: string | null | undefined;
    readonly visibility: string | null | undefined;
  } | null | undefined;
};
export type tarvelSlugMutationOperationsUpdateTarvelMutation = {
  response: tarvelSlugMutationOperationsUpdateTarvelMutation$data;
  variables: tarvelSlugMutationOperationsUpdateTarvelMutation$variables;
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
    "concreteType": "Tarvel",
    "kind": "LinkedField",
    "name": "updateTarvel",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "id",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "name",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "displayName",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "routeName",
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
        "name": "visibility",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "isProtected",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "archivedAt",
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
    "name": "tarvelSlugMutationOperationsUpdateTarvelMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "tarvelSlugMutationOperationsUpdateTarvelMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "fdcd17c21ada41188043760026c1cde1",
    "id": null,
    "metadata": {},
    "name": "tarvelSlugMutationOperationsUpdateTarvelMutation",
    "operationKind": "mutation",
    "text": "mutation tarvelSlugMutationOperationsUpdateTarvelMutation(\n  $input: UpdateTarvelInput!\n) {\n  updateTarvel(input: $input) {\n    id\n    name\n    displayName\n    routeName\n    color\n    visibility\n    isProtected\n    archivedAt\n  }\n}\n"
  }
};
})();

(node as any).hash = "bfda118c0cc073d21fa2b4d3f83061b7";

export default node;
