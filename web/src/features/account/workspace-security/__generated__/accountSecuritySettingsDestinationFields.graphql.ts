/**
 * @generated SignedSource<<93fd8bdd21a3e36411aabf0f6ad096b6>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ReaderFragment } from 'relay-runtime';
import { FragmentRefs } from "relay-runtime";
export type accountSecuritySettingsDestinationFields$data = {
  readonly methods: ReadonlyArray<string>;
  readonly operationNames: ReadonlyArray<string>;
  readonly origin: string | null | undefined;
  readonly originSecretSlot: string | null | undefined;
  readonly pathPrefixes: ReadonlyArray<string>;
  readonly target: string;
  readonly " $fragmentType": "accountSecuritySettingsDestinationFields";
};
export type accountSecuritySettingsDestinationFields$key = {
  readonly " $data"?: accountSecuritySettingsDestinationFields$data;
  readonly " $fragmentSpreads": FragmentRefs<"accountSecuritySettingsDestinationFields">;
};

const node: ReaderFragment = {
  "argumentDefinitions": [],
  "kind": "Fragment",
  "metadata": null,
  "name": "accountSecuritySettingsDestinationFields",
  "selections": [
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "target",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "origin",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "originSecretSlot",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "methods",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "pathPrefixes",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "operationNames",
      "storageKey": null
    }
  ],
  "type": "SecretDestination",
  "abstractKey": null
};

(node as any).hash = "82802df07b2712573a080abc2d5dbc8e";

export default node;
