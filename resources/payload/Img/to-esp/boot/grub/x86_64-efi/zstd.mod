Keelview sample payload: placeholder boot loader module "zstd.mod".
