Keelview sample payload: placeholder boot loader module "progress.mod".
