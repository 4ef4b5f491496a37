Keelview sample payload: placeholder boot loader module "eval.mod".
